/*
 * Fills and answers one reusable alert. Init sets the text, callback and buttons for the next
 * question and may run before Awake, so both call BindParts, which does its work only once.
 * Confirming runs the stored callback and closes; cancelling only closes.
 */
#include "screens/UIAlert.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/Utils.h"

void UIAlert::Awake() {
    UIDialog::Awake();
    BindParts();
    if (auto* ok = btnConfirm_ ? btnConfirm_->GetComponent<engine::Button>() : nullptr)
        ok->onClick.AddListener([this] { OnConfirmClick(); });
    if (auto* cancel = btnCancel ? btnCancel->GetComponent<engine::Button>() : nullptr)
        cancel->onClick.AddListener([this] { Close(true); });
}

void UIAlert::BindParts() {
    if (bound_) return;
    bound_ = true;
    title = engine::Bind<engine::Label>(gameObject(), "Panel/Title", "UIAlert");
    btnCancel = engine::BindObject(gameObject(), "Panel/Cancel", "UIAlert");
    btnConfirm_ = engine::BindObject(gameObject(), "Panel/Confirm", "UIAlert");
    // Remembers the position from the template before Init can move the button. Otherwise an alert
    // without cancel would set x to 0 and the next one with cancel could not restore it.
    if (btnConfirm_) confirmBeside_ = btnConfirm_->transform().anchoredPosition();
}

void UIAlert::Init(const std::string& titleText, Callback cb, bool cancel) {
    // Callers fill the alert before its first showing wakes it.
    BindParts();
    if (title) title->SetText(VantorGame::Utils::GetLocalizationValue(titleText));
    confirmCallback = std::move(cb);
    if (btnCancel) btnCancel->SetActive(cancel);
    // Alone, the confirm button stands in the middle.
    if (btnConfirm_)
        btnConfirm_->transform().SetAnchoredPosition({cancel ? confirmBeside_.x : 0, confirmBeside_.y});
}

void UIAlert::OnConfirmClick() {
    if (Callback run = std::move(confirmCallback)) {
        // Emptied before the call, so a second tap finds nothing to run and a callback set by
        // run() itself is not wiped.
        confirmCallback = nullptr;
        run();
    }
    Close(true);
}
