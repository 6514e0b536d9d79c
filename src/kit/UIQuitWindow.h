#pragma once
#include <cstdint>

#include "engine/WeakRef.h"
#include "kit/UIDialog.h"

namespace VantorSDK {

// The kit's plain quit window, made by AdSdk::ShowQuit under the user-interface root when no
// self-promotion quit dialog is available: Exit closes it and sends the application to the
// background (it keeps running); Cancel and the back key close it. Each window is made for one
// showing and destroyed after it has closed.
class UIQuitWindow : public UIDialog {
  public:
    void Awake() override;
    void AfterShow() override;
    void AfterClose() override;
    void LateUpdate() override;

    void Exit();
    // A window of this kind is on screen.
    static bool IsShowing();

  private:
    static inline engine::WeakRef<UIQuitWindow> showing_;
    std::int64_t shownFrame_ = -1;  // the back key of the frame it opened in is not for it
};

}  // namespace VantorSDK
