/*
 * Builds one entry of the language picker and applies the language when the entry is switched on.
 * OnItemClick stores the choice, switches the localization and only then broadcasts, so listeners
 * that redraw their texts already find the new language.
 */
#include "screens/UILanguageItem.h"

#include "data/GameSetting.h"
#include "engine/Debug.h"
#include "engine/Localization.h"
#include "engine/Messenger.h"
#include "engine/TemplateProperties.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "screens/PickerItem.h"
#include "services/MessageDefine.h"
#include "services/UmengEvent.h"

UILanguageItem* UILanguageItem::Create(engine::GameObject* parent) {
    return CreatePickerItem<UILanguageItem>("Prefabs/UILanguageItem", parent);
}

void UILanguageItem::Configure(const engine::TemplateProperties& properties) {
    // The present value is passed as the fallback, so a template without the property leaves the
    // name alone.
    countryName = properties.GetString("countryName", countryName);
}

void UILanguageItem::Awake() {
    uiCountry = engine::Bind<engine::Label>(gameObject(), "Name", "UILanguageItem");
    uiSelectedGo = engine::BindObject(gameObject(), "Selected", "UILanguageItem");
}

void UILanguageItem::OnItemClick(bool isOn) {
    // Switching an item off needs no action: the item switched on in its place makes the change.
    if (!isOn) return;
    GameSetting& settings = *GameSetting::Instance();
    engine::Debug::Log("GameSetting.Instance.language = " + settings.language);
    engine::Debug::Log("currentLanguage = " + countryName);
    // With no stored language the device's is current: the item switched off for the new one
    // must not store it.
    if (countryName == engine::Localization::language()) return;
    settings.SetLanguage(countryName);
    engine::Localization::SetLanguage(countryName);
    UmengEvent::Instance()->UmengOnEvent("option_language", countryName);
    engine::Messenger::Broadcast(MessageDefine::LANGUAGE_CHANGED);
}
