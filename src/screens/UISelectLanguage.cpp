/*
 * Awake builds one row for each known language, and each Show marks the row of the current one.
 * The rows in itemList carry the language's own name in countryName for that comparison, while the
 * label shows the text looked up for it.
 */
#include "screens/UISelectLanguage.h"

#include "engine/Localization.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "screens/UIConstantString.h"
#include "screens/UILanguageItem.h"

void UISelectLanguage::Awake() {
    UIPicker::Awake();
    engine::GameObject& root = gameObject();
    uiScrollview = engine::Bind<engine::ScrollView>(root, "Panel/Scroll", "UISelectLanguage");
    uiTable = engine::BindObject(root, "Panel/Scroll/Viewport/Table", "UISelectLanguage");
    uiConfirmBtn = engine::Bind<engine::Button>(root, "Panel/Done", "UISelectLanguage");
    if (uiConfirmBtn) uiConfirmBtn->onClick.AddListener([this] { Close(true); });
    if (!uiTable) return;
    for (const std::string& language : engine::Localization::knownLanguages()) {
        UILanguageItem* item = UILanguageItem::Create(uiTable);
        // Stops at the first row that can't be made; itemList then holds only the rows before it.
        if (!item) break;
        item->countryName = language;
        if (item->uiCountry) item->uiCountry->SetText(UIConstantString::GetCountyLanguage(language));
        itemList.push_back(item);
    }
}

void UISelectLanguage::Show(bool playAnim) {
    // Comes first because the first showing wakes the object, and Awake fills itemList.
    UIPicker::Show(playAnim);
    for (UILanguageItem* item : itemList)
        if (item->toggle && item->countryName == engine::Localization::language())
            item->toggle->SetIsOnWithoutNotify(true);
}
