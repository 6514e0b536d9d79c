/*
 * Finds a move worth showing and draws it over the table. A request enters through ShowHint, an
 * idle player through CheckHintTimer, and both meet in DoShowHint, which tries moves to a
 * foundation first, then moves between columns or from the waste, then the stock. An automatic
 * hint makes a frame glow over the cards; a requested card move flies copies of them to the
 * target. A flight holds autoPlaying until its callback has destroyed the copies, and DoShowHint
 * starts nothing while that flag is set.
 */
#include <memory>
#include <vector>

#include "data/GameSetting.h"
#include "data/Stats.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "flow/GameControl.h"
#include "flow/UIControl.h"
#include "screens/UIDialog.h"
#include "screens/UIHint.h"
#include "screens/UIMessageBoxNY.h"
#include "services/Utils.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/HintMoveCtrl.h"
#include "table/MoveRule.h"

namespace {
// A hinted run's frame grows this much per card beyond the first.
constexpr int kRunStep = 50;
constexpr int kIdleSeconds = 5;
}  // namespace

bool GameControl::TableCovered() const {
    if (!engine::Engine::Get().FindObjectsOfType<UIDialog>().empty()) return true;
    for (const UIMessageBox* box : {uiMessageBox, static_cast<UIMessageBox*>(uiMessageBoxNY),
                                    static_cast<UIMessageBox*>(uiMessageBoxYN)})
        if (box && box->IsShow()) return true;
    return false;
}

void GameControl::ShowHint() {
    DoShowHint(false);
}

void GameControl::DoShowHint(bool isAuto) {
    // A flight ends by handing the table back, so none may start while the table is busy.
    if (autoPlaying || !uiHint || uiHint->IsShowing()) return;
    if (!OnShowSiteHint(isAuto)) OnShowSmartMoveHint(isAuto);
}

bool GameControl::OnShowSiteHint(bool isAuto) {
    auto hint = [this, isAuto](CardSlot& source) {
        CardBase* top = source.GetTopCard();
        CardSite* site = nullptr;
        if (!top || !MoveRule::Instance()->SmartMoveSite(*top, &source, site) || !site) return false;
        PlayShowHintAni({top}, site, isAuto);
        return true;
    };
    for (CardAnchor* column : cardAnchorList)
        if (hint(*column)) return true;
    return hint(*cardDraw);
}

bool GameControl::OnShowSmartMoveHint(bool isAuto) {
    const MoveRule& rules = *MoveRule::Instance();
    CardSlot* target = nullptr;
    for (CardAnchor* column : cardAnchorList) {
        const std::vector<CardBase*> run = column->GetFlippedCards();
        // A run that could only go to an empty column is no progress.
        if (!run.empty() && rules.SmartMove(run, column, target) && target && target->Count() > 0) {
            PlayShowHintAni(run, target, isAuto);
            return true;
        }
    }
    // Unlike a run, the waste card may be sent to an empty column, as that does bring a new card
    // into the columns.
    if (CardBase* top = cardDraw->GetTopCard(); top && rules.SmartMove({top}, cardDraw, target) && target) {
        PlayShowHintAni({top}, target, isAuto);
        return true;
    }
    return PointAtStock();
}

bool GameControl::PointAtStock() {
    CardBase* card = cardDeck->GetTopCard();
    // The card lends just its size. With the stock empty the waste's top card stands in, and the
    // frame still sits at the stock's place; with both empty there is nothing to point at.
    if (!card) card = cardDraw->GetTopCard();
    if (!card) return false;
    const engine::Vector3 place = cardDeck->GetEmptyPosition(1).front();
    PlayShiningHintAni(card->width(), card->height(), place.x, place.y, place.z);
    return true;
}

void GameControl::PlayShowHintAni(const std::vector<CardBase*>& cards, CardSlot* target, bool isAuto) {
    if (cards.empty()) return;
    const CardBase& first = *cards.front();
    // A run of four gives 50 * 3 = 150: the frame is 150 taller and sits 75 lower, so it reaches
    // down the run and not just over its first card.
    const int extra = kRunStep * (int(cards.size()) - 1);
    uiHint->Show(true);
    uiHint->SetSize(first.width(), first.height() + extra);
    engine::Vector3 local = first.transform().localPosition();
    if (cards.size() >= 2) local.y -= float(extra / 2);
    const engine::Transform* parent = first.transform().parent();
    uiHint->SetPosition(parent ? engine::Vector3(parent->TransformPoint(local.xy())) : local);
    if (isAuto) {
        uiHint->PlayShiningAni(true);
        return;
    }
    std::vector<CardBase*> copies;
    for (const CardBase* card : cards)
        if (CardBase* copy = card->Duplicate()) copies.push_back(copy);
    hintCtrl->sourceSlot = target;
    // Set before the flight starts, since the callback clears it; the other way round, a flight
    // that ended at once would leave the table locked.
    autoPlaying = true;
    hintCtrl->HintMove(copies, &uiHint->gameObject(), [this, copies](HintMoveCtrl::State) {
        for (CardBase* copy : copies) engine::GameObject::Destroy(&copy->gameObject());
        uiHint->Show(false);
        autoPlaying = false;
    });
}

void GameControl::PlayShiningHintAni(int width, int height, float x, float y, float z) {
    uiHint->Show(true);
    uiHint->SetSize(width, height);
    uiHint->SetPosition({x, y, z});
    uiHint->PlayShiningAni(true);
}

engine::Routine GameControl::CheckHintTimer() {
    while (true) {
        co_await engine::Wait::Seconds(1);
        if (GameSetting::Instance()->hint != 1 || Stats::Instance()->pause || autoPlaying || isWin ||
            laying_ || TableCovered())
            continue;
        const int now = VantorGame::Utils::GetUnixTime();
        // One automatic hint per idle spell: with the last input at 100 nothing happens at 105, a
        // hint comes at 106, and as 106 is not below 100 no other follows until new input.
        if (now - lastInputTimeStamp > kIdleSeconds && lastHintTimeStamp < lastInputTimeStamp) {
            lastHintTimeStamp = now;
            DoShowHint(true);
        }
    }
}
