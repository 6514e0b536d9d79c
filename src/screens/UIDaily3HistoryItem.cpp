/*
 * Adds a background to the scoreboard row, bound after the base parts whenever a setter calls the
 * virtual BindParts.
 */
#include "screens/UIDaily3HistoryItem.h"

#include "engine/GameObject.h"
#include "engine/Template.h"

void UIDaily3HistoryItem::BindParts() {
    UIDaily2Item::BindParts();
    if (!uiBGGo) uiBGGo = engine::BindObject(gameObject(), "Background", "UIDaily3HistoryItem");
}

void UIDaily3HistoryItem::ShowBackground(bool show) {
    BindParts();
    if (uiBGGo) uiBGGo->SetActive(show);
}
