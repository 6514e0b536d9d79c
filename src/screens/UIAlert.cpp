#include "screens/UIAlert.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void UIAlert::Awake() {
    title = engine::Bind<engine::Label>(gameObject(), "Panel/Title", "UIAlert");
    btnCancel = engine::BindObject(gameObject(), "Panel/Cancel", "UIAlert");
    if (auto* ok = engine::Bind<engine::Button>(gameObject(), "Panel/Confirm", "UIAlert"))
        ok->onClick.AddListener([this] {
            Show(false);
            if (confirmCallback) confirmCallback();
        });
    if (auto* cancel = btnCancel ? btnCancel->GetComponent<engine::Button>() : nullptr)
        cancel->onClick.AddListener([this] { Show(false); });
}

void UIAlert::Init(const std::string& text, std::function<void()> callback, bool cancelButton) {
    if (title) title->SetText(text);
    confirmCallback = std::move(callback);
    if (btnCancel) btnCancel->SetActive(cancelButton);
}
