/*
 * Lays out one column of cards as a fan and decides which card may be dropped on it. Refresh walks
 * cardStack from first to last, using the face-up spacing Refactory has just fitted to the screen
 * height, so a change to the stack shows only after another Refresh.
 */
#include "table/CardAnchor.h"

#include "engine/Screen.h"
#include "table/MoveRule.h"

namespace {

constexpr float kFaceUpStep = 50;
constexpr float kFaceDownStep = 15;
constexpr float kLandscapeLimit = 700;
constexpr float kPortraitLimit = 1280;

}  // namespace

void CardAnchor::Init(TableHost* gameControl, int index) {
    CardSlot::Init(gameControl, index);
    flipCardSpace = kFaceUpStep;
    unflipCardSpace = kFaceDownStep;
    type = "CardAnchor_" + std::to_string(index);
}

void CardAnchor::Refactory() {
    float h = cardStack.empty() ? 0 : float(cardStack.front()->height());
    int faceUp = 0;
    for (const CardBase* card : cardStack) {
        // Measured with the full step, not the current flipCardSpace, so an earlier squeeze cannot
        // affect this one and a shortened column spreads out again.
        h += card->flip ? kFaceUpStep : unflipCardSpace;
        if (card->flip) ++faceUp;
    }
    const engine::Vector2 screen = engine::Screen::sizeUnits();
    const float limit = screen.x > screen.y ? kLandscapeLimit : kPortraitLimit;
    // The last card's step moves nothing, so the excess is shared among faceUp - 1 gaps: 90 units
    // over with 10 face up gives 50 - 90 / 9 = 40. Requiring two face-up cards keeps the divisor
    // above zero.
    flipCardSpace = h > limit && faceUp > 1 ? kFaceUpStep - (h - limit) / float(faceUp - 1) : kFaceUpStep;
}

void CardAnchor::Refresh() {
    Refactory();
    float offset = 0;
    for (size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* card = cardStack[i];
        card->SetPosition(MoveRule::OffsetPosition(transform(), 0, -offset, 0));
        card->SetDepth(int(i) + baseDepth);
        card->clickable = card->flip;
        offset += card->flip ? flipCardSpace : unflipCardSpace;
    }
}

void CardAnchor::FlipTopCard(bool faceUp) {
    CardBase* top = GetTopCard();
    if (!top || top->flip == faceUp) return;
    top->Flip(faceUp, true);
    top->clickable = faceUp;
}

bool CardAnchor::CanDropCard(const CardBase& card) const {
    const CardBase* top = GetTopCard();
    // An empty column takes only rank 13.
    if (!top) return card.rank == 13;
    return top->rank == card.rank + 1 && !top->IsSameColor(card);
}

engine::Vector3 CardAnchor::GetDealPosition() const {
    // Counts every card as face down: three cards give an offset of -45.
    return MoveRule::OffsetPosition(transform(), 0, -unflipCardSpace * float(Count()), 0);
}

bool CardAnchor::HaveUnflipCard() const {
    for (const CardBase* card : cardStack)
        if (!card->flip) return true;
    return false;
}

std::vector<CardBase*> CardAnchor::GetFlippedCards() const {
    std::vector<CardBase*> flipped;
    for (CardBase* card : cardStack)
        if (card->flip) flipped.push_back(card);
    return flipped;
}

void CardAnchor::InitAnchor(const std::vector<CardBase*>& cards) {
    Clear();
    AddCards(cards, -1);
    if (CardBase* top = GetTopCard()) top->Flip(true, false);
    SetRefresh();
}
