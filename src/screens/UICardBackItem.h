#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "screens/PickerItem.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

// One card back of the card back picker: its picture and its toggle in the picker's group.
// Choosing it stores the back and announces it; it never changes the cards itself.
// Template properties: "textureName" (the back's sprite name), "lockType".
class UICardBackItem : public engine::Behaviour {
  public:
    using LOCK_TYPE = PickerLock;

    engine::Image* uiTexture = nullptr;
    std::string textureName;
    LOCK_TYPE lockType = LOCK_TYPE::none;
    engine::Toggle* toggle = nullptr;

    // Made from "Prefabs/UICardBackItem" under the picker's grid.
    static UICardBackItem* Create(engine::GameObject* parent);

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;
    // Only when turned on: a locked back asks to be unlocked, any other is stored.
    void OnItemClick(bool isOn);
    void SetSelect();
};
