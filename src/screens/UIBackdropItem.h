#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Renderer.h"
#include "screens/PickerItem.h"

namespace engine {
class GameObject;
class RawImage;
class Toggle;
}  // namespace engine

// One backdrop of the backdrop picker: its picture, its marks (locked until the player invites
// friends; new), and its toggle in the picker's group. Choosing it stores the backdrop and
// announces it. Template property: "lockType".
class UIBackdropItem : public engine::Behaviour {
  public:
    using LOCK_TYPE = PickerLock;

    engine::RawImage* uiTexture = nullptr;
    // A built-in texture's name, or the full path of a picture of the backdrop folder.
    std::string textureName;
    engine::GameObject* uiInviteLockIconGo = nullptr;
    engine::GameObject* uiNewIconGo = nullptr;
    LOCK_TYPE lockType = LOCK_TYPE::none;
    engine::Toggle* toggle = nullptr;

    // Made from "Prefabs/UIBackdropItem" under the picker's grid, showing the texture and named
    // after it; without a texture (a picture still loading) textureName is set by the caller.
    static UIBackdropItem* Create(engine::GameObject* parent, engine::TexturePtr texture);

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;
    // Only when turned on: a locked backdrop asks to be unlocked, any other is stored.
    void OnItemClick(bool isOn);
    // Invite-locked or not; the lock mark follows.
    void SetLock(bool lockIt);
    bool Locked() const { return lockType != LOCK_TYPE::none; }
    // The new mark: an invitation backdrop the player has not picked yet.
    void SetNew(bool isNew);
    void SetSelect();
};
