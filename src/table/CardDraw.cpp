/*
 * Keeps the waste fanned while cards come and go. The pile's own place is the right end of the
 * fan, and older cards lie one or two steps to the left. Before cards arrive the top two slide
 * left to make room, and after cards leave the new top two slide right. Refresh then sets exact
 * places, depths and shadows and makes just the top card clickable.
 */
#include "table/CardDraw.h"

#include <algorithm>

#include "table/CardDeck.h"
#include "table/MoveCardCtrl.h"
#include "table/MovePlan.h"
#include "table/MoveRule.h"

using engine::Vector3;

namespace {

// Distance between neighbours in the fan, whose places lie at 0, -35 and -70 from the pile.
constexpr float kFanStep = 35;
constexpr int kFanned = 3;

}  // namespace

// Both are defined here because the unique_ptr needs the full MoveCardCtrl type, which the header
// does not include.
CardDraw::CardDraw() = default;
CardDraw::~CardDraw() = default;

void CardDraw::Init(TableHost* gameControl, int index) {
    CardSlot::Init(gameControl, index);
    type = "CardDraw";
    // A controller of its own lets the cards already lying here slide while moveCtrl brings in
    // others.
    stackMove = std::make_unique<MoveCardCtrl>(this);
    baseDepth = 100;
}

void CardDraw::LateUpdate() {
    CardSlot::LateUpdate();
    if (stackMove) stackMove->OnUpdate();
}

void CardDraw::AddCards(const std::vector<CardBase*>& cards, int index) {
    for (CardBase* card : cards) {
        card->Flip(true, false);
        card->SetSlot(this);
        card->clickable = false;
        if (index == -1)
            cardStack.push_back(card);
        else
            cardStack.insert(cardStack.begin() + std::clamp(index, 0, Count()), card);
    }
}

bool CardDraw::FromJsonString(const std::string& text, const std::vector<CardBase*>& allCards) {
    if (!CardSlot::FromJsonString(text, allCards)) return false;
    UpdateFan();
    // All cards go to the left place first, then the top two are moved out of it, so piles of one
    // or two cards need no separate layout.
    for (CardBase* card : cardStack) card->SetPosition(leftSlot);
    const std::vector<CardBase*> top = TopTwo();
    if (!top.empty()) top.back()->SetPosition(rightSlot);
    if (top.size() == 2) top.front()->SetPosition(centerSlot);
    return true;
}

void CardDraw::OnReverseMove(const std::vector<CardBase*>& cards, bool, int index, bool) {
    // This must come before AddCards, because TopTwo would otherwise pick the arriving cards
    // instead of those that have to make room.
    CollapseCards(int(cards.size()));
    moveCtrl->SmartMove(cards, nullptr);
    AddCards(cards, index);
    CheckGamePoint();
}

void CardDraw::ReverseMove(const Move& move) {
    // The base call goes first so that ExpandCards works on the stack as that call leaves it.
    CardSlot::ReverseMove(move);
    ExpandCards(move.count);
}

void CardDraw::SmartMove(const std::vector<CardBase*>& cards, CardSlot* source,
                         std::function<void()> onComplete) {
    CollapseCards(int(cards.size()));
    CardSlot::SmartMove(cards, source, std::move(onComplete));
    for (CardBase* card : cards) card->Flip(true, false);
}

void CardDraw::Refresh() {
    UpdateFan();
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        CardBase* card = cardStack[size_t(i)];
        card->SetDepth(i + baseDepth);
        // With five cards, indexes 0 and 1 lose their shadows and 2 to 4 keep them; with three or
        // fewer none is hidden.
        if (i < count - kFanned)
            card->HideShadows();
        else
            card->ShowShadows();
        card->SetPosition(leftSlot);
        card->clickable = false;
    }
    const std::vector<CardBase*> top = TopTwo();
    if (top.empty()) return;
    top.back()->SetPosition(rightSlot);
    top.back()->clickable = true;
    if (top.size() == 2) top.front()->SetPosition(centerSlot);
}

std::vector<Vector3> CardDraw::GetEmptyPosition(int count) const {
    std::vector<Vector3> positions;
    if (count <= 0) return positions;
    // One card is handled apart because count - 2 would be negative and turn into a huge size
    // below. Four cards give left, left, centre, right, from bottom to top.
    if (count == 1) return {FanSlot(0)};
    positions.assign(size_t(count - 2), FanSlot(2));
    positions.push_back(FanSlot(1));
    positions.push_back(FanSlot(0));
    return positions;
}

void CardDraw::OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target) {
    CardSlot::OnPrepareSmartMove(cards, target);
    ExpandCards(int(cards.size()));
}

bool CardDraw::OnTapCard(CardBase* card) {
    // Taps on covered cards are ignored. The base result is dropped, so CardBase always sets the
    // tapped card idle again.
    if (card == GetTopCard()) CardSlot::OnTapCard(card);
    return false;
}

bool CardDraw::OnDropCard(CardBase* card) {
    const bool taken = CardSlot::OnDropCard(card);
    if (taken) ExpandCards(1);
    return taken;
}

void CardDraw::ExpandCards(int) {
    UpdateFan();
    const std::vector<CardBase*> top = TopTwo();
    if (top.empty()) return;
    if (top.size() == 1)
        stackMove->MoveCards(top, {rightSlot}, nullptr);
    else
        stackMove->MoveCards(top, {centerSlot, rightSlot}, nullptr);
}

void CardDraw::CollapseCards(int count) {
    const std::vector<CardBase*> top = TopTwo();
    if (top.empty()) return;
    // With the top card at 0 and the next at -35, one arrival sends them to -35 and -70. Two or
    // more send both to -70, since the newcomers fill the centre and right places.
    const Vector3 shift{count == 1 ? kFanStep : 2 * kFanStep, 0, 0};
    const Vector3 step{kFanStep, 0, 0};
    if (top.size() == 1)
        stackMove->MoveCards(top, {top.back()->GetPosition() - shift}, nullptr);
    else
        stackMove->MoveCards(top, {top.front()->GetPosition() - step, top.back()->GetPosition() - shift},
                             nullptr);
}

void CardDraw::RecycleCards() {
    if (Count() < 2) return;
    MovePlan{.from = this,
             .to = MoveRule::Instance()->GetCardDeck(),
             .cards = cardStack,
             .arrival = MovePlan::Arrival::place}
        .Apply();
}

void CardDraw::UpdateFan() {
    // The places are worked out anew from the transform, so the fan follows the pile if it has
    // been moved.
    rightSlot = FanSlot(0);
    centerSlot = FanSlot(1);
    leftSlot = FanSlot(2);
}

Vector3 CardDraw::FanSlot(int stepsLeft) const {
    return MoveRule::OffsetPosition(transform(), -kFanStep * float(stepsLeft), 0, 0);
}

std::vector<CardBase*> CardDraw::TopTwo() const {
    // The result runs from bottom to top, so back() is the top card. With a single card front() is
    // that same card, which is why callers check the size before using both.
    const size_t n = std::min<size_t>(cardStack.size(), 2);
    return std::vector<CardBase*>(cardStack.end() - long(n), cardStack.end());
}
