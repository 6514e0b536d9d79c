/*
 * Turning an item on stores its backdrop and broadcasts the change; a locked one asks to be
 * unlocked instead and leaves the stored choice alone. Create fills in picture and name, and the
 * children bound in Awake are what SetLock and SetNew show or hide.
 */
#include "screens/UIBackdropItem.h"

#include "data/DataBackdrop.h"
#include "data/GameSetting.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/TemplateProperties.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiProperties.h"
#include "services/MessageDefine.h"

UIBackdropItem* UIBackdropItem::Create(engine::GameObject* parent, engine::TexturePtr texture) {
    UIBackdropItem* item = CreatePickerItem<UIBackdropItem>("Prefabs/UIBackdropItem", parent);
    if (!item || !texture) return item;
    if (item->uiTexture) item->uiTexture->texture = texture;
    item->textureName = texture->name;
    return item;
}

void UIBackdropItem::Configure(const engine::TemplateProperties& properties) {
    lockType = engine::EnumProperty(properties, "lockType", picker_item::kLockNames, lockType);
}

void UIBackdropItem::Awake() {
    engine::GameObject& root = gameObject();
    uiTexture = engine::Bind<engine::RawImage>(root, "Texture", "UIBackdropItem");
    uiInviteLockIconGo = engine::BindObject(root, "Lock", "UIBackdropItem");
    uiNewIconGo = engine::BindObject(root, "New", "UIBackdropItem");
}

void UIBackdropItem::OnItemClick(bool isOn) {
    // Choosing another item turns this one off, and that change must not store anything.
    if (!isOn) return;
    GameSetting& settings = *GameSetting::Instance();
    // Nothing is stored yet, so settings.backdrop still names the previous choice for Reselect to
    // return to.
    if (picker_item::AskToUnlock(lockType, false)) {
        picker_item::Reselect<UIBackdropItem>(gameObject(), settings.backdrop);
        return;
    }
    // The first choice of a backdrop from the invite list takes the notice from 1 to 0; later
    // choices skip the save.
    if (settings.newInviteCardbackNotice == 1 && DataBackdrop::Instance()->IsInInviteLockList(textureName)) {
        settings.newInviteCardbackNotice = 0;
        settings.Save();
    }
    settings.SetBackdrop(textureName);
    engine::Messenger::Broadcast(MessageDefine::BACKDROP_CHANGED);
}

void UIBackdropItem::SetLock(bool lockIt) {
    // Unlocking resets lockType whatever its kind, including one the template set.
    lockType = lockIt ? LOCK_TYPE::invite_lock : LOCK_TYPE::none;
    if (uiInviteLockIconGo) uiInviteLockIconGo->SetActive(lockIt);
}

void UIBackdropItem::SetNew(bool isNew) {
    if (uiNewIconGo) uiNewIconGo->SetActive(isNew);
}

void UIBackdropItem::SetSelect() {
    if (toggle) toggle->SetIsOn(true);
}
