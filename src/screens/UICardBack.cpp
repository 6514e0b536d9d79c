/*
 * Builds the grid of card backs in Awake and turns on the stored one at each showing. Awake asks
 * the sprite cache for numbered names and collects the items in itemList, which SelectChosen later
 * searches by textureName.
 */
#include "screens/UICardBack.h"

#include <algorithm>

#include "data/GameSetting.h"
#include "engine/Debug.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "screens/PickerItem.h"
#include "screens/SpriteCache.h"
#include "screens/UICardBackItem.h"

void UICardBack::Awake() {
    UIPicker::Awake();
    engine::GameObject& root = gameObject();
    uiScrollView = engine::Bind<engine::ScrollView>(root, "Panel/Scroll", "UICardBack");
    uiGrid = engine::BindObject(root, "Panel/Scroll/Viewport/Grid", "UICardBack");
    uiDoneBtn = engine::Bind<engine::Button>(root, "Panel/Done", "UICardBack");
    if (uiDoneBtn) uiDoneBtn->onClick.AddListener([this] { Close(true); });
    if (!uiGrid) return;

    const SpriteCache& sprites = *SpriteCache::Instance();
    for (int n = 1;; ++n) {
        const std::string name = "Card-Back-BG-" + picker_item::TwoDigits(n);
        engine::SpritePtr sprite = sprites.GetSprite(name);
        // The numbers must run without a gap: with 01, 02 and 04 present, only the first two
        // become items.
        if (!sprite) break;
        UICardBackItem* item = UICardBackItem::Create(uiGrid);
        if (!item) break;
        if (item->uiTexture) item->uiTexture->sprite = sprite;
        item->textureName = name;
        item->lockType = UICardBackItem::LOCK_TYPE::none;
        engine::Debug::Log("spriteName = " + name);
        itemList.push_back(item);
    }
    // Backs missing from sortedCardBack are numbered after the listed ones: with two listed, the
    // first unlisted item is named "02". Only the object names change; itemList keeps its order.
    int next = int(sortedCardBack.size());
    for (UICardBackItem* item : itemList) {
        auto sorted = std::find(sortedCardBack.begin(), sortedCardBack.end(), item->textureName);
        const int position = sorted == sortedCardBack.end() ? next++ : int(sorted - sortedCardBack.begin());
        item->gameObject().SetName(picker_item::TwoDigits(position));
    }
}

void UICardBack::AfterShow() {
    RefreshCardBack();
}

void UICardBack::RefreshCardBack() {
    StartCoroutine(SelectChosen());
}

engine::Routine UICardBack::SelectChosen() {
    // The setting is read after the wait, so a change made during that frame still counts.
    co_await engine::Wait::Frame();
    const std::string& chosen = GameSetting::Instance()->cardback;
    for (UICardBackItem* item : itemList)
        if (item->textureName == chosen) item->SetSelect();
}
