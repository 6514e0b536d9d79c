/*
 * Shows an offer with an animation and hides it again through a short coroutine. Both the confirm
 * button and Show(false) end in StartClose, and closeRoutine_ tells whether a close is under way.
 */
#include "screens/UIAutoComplete.h"

#include "engine/ClipAnimation.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"

void UIAutoComplete::Awake() {
    uiConfirm = engine::Bind<engine::Button>(gameObject(), "Confirm", "UIAutoComplete");
    animation = engine::Bind<engine::ClipAnimation>(gameObject(), "", "UIAutoComplete");
    if (uiConfirm) uiConfirm->onClick.AddListener([this] { OnConfirmBtn(); });
}

void UIAutoComplete::Show(bool show, std::function<void(bool)> cb) {
    callback = std::move(cb);
    if (show) {
        // Stops a close still in progress; its final step would otherwise hide the offer just
        // shown.
        if (closeRoutine_) StopCoroutine(closeRoutine_);
        closeRoutine_ = 0;
        UIBase::Show(true);
        if (animation) {
            animation->Rewind("AM_AutoComplete_Show");
            animation->Play("AM_AutoComplete_Show");
        }
    } else if (IsShow()) {
        StartClose();
    }
}

void UIAutoComplete::OnConfirmBtn() {
    // One answer per offer: a second tap while it closes does nothing.
    if (closeRoutine_) return;
    if (callback) callback(true);
    StartClose();
}

void UIAutoComplete::StartClose() {
    // Allows one close at a time: if the confirm callback already called Show(false), the call
    // after it does nothing.
    if (!closeRoutine_) closeRoutine_ = StartCoroutine(DoClose());
}

engine::Routine UIAutoComplete::DoClose() {
    if (animation) {
        animation->Rewind("AM_AutoComplete_hide");
        animation->Play("AM_AutoComplete_hide");
    }
    // Gives the hide clip a quarter of a second before the object is hidden.
    co_await engine::Wait::Seconds(0.25);
    closeRoutine_ = 0;
    UIBase::Show(false);
}
