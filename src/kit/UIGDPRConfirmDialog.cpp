/*
 * Puts the consent question and records the answer. Showing it clears the first-show flag even if
 * no button is pressed, and either button stores its choice and closes the dialog.
 */
#include "kit/UIGDPRConfirmDialog.h"

#include "engine/Template.h"
#include "kit/DataGDPRConfirm.h"

namespace VantorSDK {

void UIGDPRConfirmDialog::Awake() {
    mDisagreeBtn = engine::Bind<engine::Button>(gameObject(), "Panel/Disagree", "UIGDPRConfirmDialog");
    mAgreeBtn = engine::Bind<engine::Button>(gameObject(), "Panel/Agree", "UIGDPRConfirmDialog");
    if (mDisagreeBtn) mDisagreeBtn->onClick.AddListener([this] { ClickDisagree(); });
    if (mAgreeBtn) mAgreeBtn->onClick.AddListener([this] { ClickAgree(); });
}

void UIGDPRConfirmDialog::AfterShow() {
    DataGDPRConfirm::Instance()->SetGDPRFirstShow(false);
}

void UIGDPRConfirmDialog::AfterClose() {
    engine::GameObject::Destroy(&gameObject());
}

void UIGDPRConfirmDialog::ClickDisagree() {
    // Stored before Close, because Close runs the close callbacks at once and they may read the
    // answer.
    DataGDPRConfirm::Instance()->SetGDPRAgreeState(false);
    Close();
}

void UIGDPRConfirmDialog::ClickAgree() {
    DataGDPRConfirm::Instance()->SetGDPRAgreeState(true);
    Close();
}

}  // namespace VantorSDK
