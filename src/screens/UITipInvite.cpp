/*
 * Asks a yes-or-no question and hands the answer to the callback given to ShowNY. Both buttons end
 * in Answer, which closes the dialog before it calls back.
 */
#include "screens/UITipInvite.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "screens/GameActions.h"

void UITipInvite::Awake() {
    UIDialog::Awake();
    uiLaterBtn = engine::Bind<engine::Button>(gameObject(), "Panel/Later", "UITipInvite");
    uiConfirmBtn = engine::Bind<engine::Button>(gameObject(), "Panel/Confirm", "UITipInvite");
    if (uiLaterBtn) uiLaterBtn->onClick.AddListener([this] { OnLaterBtn(); });
    if (uiConfirmBtn) uiConfirmBtn->onClick.AddListener([this] { OnConfirmBtn(); });
}

void UITipInvite::ShowNY(bool show, std::function<void(bool)> callback) {
    cb = std::move(callback);
    Show(show);
}

void UITipInvite::OnLaterBtn() {
    Answer(false);
}

void UITipInvite::OnConfirmBtn() {
    if (GameActions::current) GameActions::current->SendInvitation();
    Answer(true);
}

void UITipInvite::Answer(bool confirmed) {
    Close(true);
    // One answer per showing.
    if (std::function<void(bool)> answer = std::move(cb)) {
        // Cleared before the call, since a moved-from function has no specified state and the
        // callback may itself call ShowNY and store a new one.
        cb = nullptr;
        answer(confirmed);
    }
}
