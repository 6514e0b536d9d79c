#include "screens/UIAutoComplete.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"

void UIAutoComplete::Awake() {
    uiConfirm = engine::Bind<engine::Button>(gameObject(), "Confirm", "UIAutoComplete");
    if (uiConfirm) uiConfirm->onClick.AddListener([this] { OnConfirmBtn(); });
}

void UIAutoComplete::Show(bool show, std::function<void(bool)> cb) {
    callback = std::move(cb);
    if (show || IsShow()) UIBase::Show(show);
}

void UIAutoComplete::OnConfirmBtn() {
    if (callback) callback(true);
    UIBase::Show(false);
}
