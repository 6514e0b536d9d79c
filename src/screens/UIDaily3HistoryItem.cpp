#include "screens/UIDaily3HistoryItem.h"

#include "engine/GameObject.h"
#include "engine/Template.h"

void UIDaily3HistoryItem::Awake() {
    UIDaily2Item::Awake();
    uiBGGo = engine::BindObject(gameObject(), "Background", "UIDaily3HistoryItem");
}

void UIDaily3HistoryItem::ShowBackground(bool show) {
    if (uiBGGo) uiBGGo->SetActive(show);
}
