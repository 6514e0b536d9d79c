#include "screens/UIMessageBoxNY.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void UIMessageBoxNY::Awake() {
    uiText = engine::Bind<engine::Label>(gameObject(), "Panel/Text", "UIMessageBoxNY");
    if (auto* yes = engine::Bind<engine::Button>(gameObject(), "Panel/Yes", "UIMessageBoxNY"))
        yes->onClick.AddListener([this] { Answer(true); });
    if (auto* no = engine::Bind<engine::Button>(gameObject(), "Panel/No", "UIMessageBoxNY"))
        no->onClick.AddListener([this] { Answer(false); });
}

void UIMessageBoxNY::Init(const std::string& text, std::function<void(bool)> cb) {
    if (uiText) uiText->SetText(text);
    callback = std::move(cb);
}

void UIMessageBoxNY::Answer(bool yes) {
    Show(false);
    if (callback) callback(yes);
}
