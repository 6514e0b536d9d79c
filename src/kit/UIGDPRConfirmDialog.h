#pragma once
#include "engine/ui/Button.h"
#include "kit/UIDialog.h"

namespace VantorSDK {

// Asks whether ads may be personalised and stores the answer in DataGDPRConfirm; once shown it
// is no longer the first showing. The dialog is destroyed after it has closed.
class UIGDPRConfirmDialog : public UIDialog {
  public:
    engine::Button* mDisagreeBtn = nullptr;
    engine::Button* mAgreeBtn = nullptr;

    void Awake() override;
    void AfterShow() override;
    void AfterClose() override;

    void ClickDisagree();
    void ClickAgree();
};

}  // namespace VantorSDK
