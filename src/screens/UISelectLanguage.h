#pragma once
#include <vector>

#include "screens/UIPicker.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine
class UILanguageItem;

// The language picker: one item per language of the localization table, in the table's order,
// each in its own name, in a list whose toggle group keeps the current language on. The items
// are made when the picker first opens.
class UISelectLanguage : public UIPicker {
  public:
    engine::GameObject* uiTable = nullptr;  // holds the items; carries the toggle group
    engine::ScrollView* uiScrollview = nullptr;
    engine::Button* uiConfirmBtn = nullptr;
    std::vector<UILanguageItem*> itemList;

    void Awake() override;
    // Shows the current language as chosen, without reporting it.
    void Show(bool playAnim) override;
};
