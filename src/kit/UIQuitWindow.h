#pragma once
#include "kit/UIDialog.h"

namespace VantorSDK {

// Asks whether to leave the game: quit ends the program, cancel closes the window.
class UIQuitWindow : public UIDialog {
  public:
    void Awake() override;
    using UIDialog::Show;
    void Show(bool show) {
        if (show)
            Show();
        else
            Close();
    }
    bool IsShow() const { return GetDialogActiveSelf(); }
};

}  // namespace VantorSDK
