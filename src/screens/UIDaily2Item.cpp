/*
 * Fills one scoreboard row with ready-made text. The parts are looked up on first use, and a label
 * or marker that was not found is skipped.
 */
#include "screens/UIDaily2Item.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Label.h"

void UIDaily2Item::BindParts() {
    if (bound_) return;
    // Set before the lookups, so they run once even when a child is not found.
    bound_ = true;
    engine::GameObject& root = gameObject();
    uiIndex = engine::Bind<engine::Label>(root, "Index", "UIDaily2Item");
    uiDate = engine::Bind<engine::Label>(root, "Date", "UIDaily2Item");
    uiScore = engine::Bind<engine::Label>(root, "Score", "UIDaily2Item");
    uiBestGo = engine::BindObject(root, "Best", "UIDaily2Item");
}

void UIDaily2Item::Set(const std::string& date, const std::string& score, bool best) {
    BindParts();
    if (uiDate) uiDate->SetText(date);
    if (uiScore) uiScore->SetText(score);
    ShowBest(best);
}

void UIDaily2Item::SetIndex(int index) {
    BindParts();
    if (uiIndex) uiIndex->SetText(std::to_string(index));
}

void UIDaily2Item::ShowBest(bool best) {
    BindParts();
    if (uiBestGo) uiBestGo->SetActive(best);
}
