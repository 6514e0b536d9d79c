#pragma once
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

// One language of the language picker, shown in its own name, with its toggle in the picker's
// group. Choosing it switches the interface language, stores it and announces it.
// Template property: "countryName" (the language as the localization table names it).
class UILanguageItem : public engine::Behaviour {
  public:
    engine::Label* uiCountry = nullptr;
    engine::GameObject* uiSelectedGo = nullptr;
    std::string countryName;
    engine::Toggle* toggle = nullptr;

    // Made from "Prefabs/UILanguageItem" under the picker's list.
    static UILanguageItem* Create(engine::GameObject* parent);

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;
    // Only when turned on, and only for a language other than the current one.
    void OnItemClick(bool isOn);
};
