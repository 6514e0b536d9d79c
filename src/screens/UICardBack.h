#pragma once
#include <string>
#include <vector>

#include "screens/UIPicker.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine
class UICardBackItem;

// The card back picker: one item per back of the art ("Card-Back-BG-01", "-02", ... up to the
// first number the sprite cache lacks) in a scrolling grid whose toggle group keeps the chosen
// one on. The items are made once, when the picker first opens; each showing selects the back
// of the setting again.
class UICardBack : public UIPicker {
  public:
    engine::ScrollView* uiScrollView = nullptr;
    engine::GameObject* uiGrid = nullptr;  // holds the items; carries the toggle group
    std::vector<UICardBackItem*> itemList;
    engine::Button* uiDoneBtn = nullptr;
    // Backs in display order; nothing fills it, so the items keep the order of the art.
    std::vector<std::string> sortedCardBack;

    void Awake() override;
    void AfterShow() override;
    // One frame later, the item of the setting cardback is turned on.
    void RefreshCardBack();

  private:
    engine::Routine SelectChosen();
};
