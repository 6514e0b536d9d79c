/*
 * Turning a card back on stores it and broadcasts the change, unless its lock has to be opened
 * first. Name and lock can come from the template, but UICardBack overwrites both for the items it
 * makes.
 */
#include "screens/UICardBackItem.h"

#include "data/GameSetting.h"
#include "engine/Messenger.h"
#include "engine/TemplateProperties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiProperties.h"
#include "services/MessageDefine.h"

UICardBackItem* UICardBackItem::Create(engine::GameObject* parent) {
    return CreatePickerItem<UICardBackItem>("Prefabs/UICardBackItem", parent);
}

void UICardBackItem::Configure(const engine::TemplateProperties& properties) {
    textureName = properties.GetString("textureName", textureName);
    lockType = engine::EnumProperty(properties, "lockType", picker_item::kLockNames, lockType);
}

void UICardBackItem::Awake() {
    uiTexture = engine::Bind<engine::Image>(gameObject(), "Texture", "UICardBackItem");
}

void UICardBackItem::OnItemClick(bool isOn) {
    // The item that loses the selection also reports a change, which must not be stored.
    if (!isOn) return;
    GameSetting& settings = *GameSetting::Instance();
    if (picker_item::AskToUnlock(lockType, true)) {
        // The setting still holds the previous back, so the selection returns to it.
        picker_item::Reselect<UICardBackItem>(gameObject(), settings.cardback);
        return;
    }
    settings.SetCardback(textureName);
    engine::Messenger::Broadcast(MessageDefine::CARD_BACK_CHANGED);
}

void UICardBackItem::SetSelect() {
    if (toggle) toggle->SetIsOn(true);
}
