/*
 * Holds the stock in one spot, deals from the front of the stack to the waste and takes the waste
 * back once empty. A tap on a card arrives through OnTapCard, while a tap on the pile itself
 * arrives through OnPointerClick and acts only when no cards are left.
 */
#include "table/CardDeck.h"

#include <algorithm>

#include "data/GameSetting.h"
#include "engine/Debug.h"
#include "table/CardDraw.h"
#include "table/MoveCardCtrl.h"
#include "table/MovePlan.h"
#include "table/MoveRule.h"
#include "table/TableHost.h"

void CardDeck::Init(TableHost* gameControl, int index) {
    CardSlot::Init(gameControl, index);
    type = "CardDeck";
}

void CardDeck::AddCards(const std::vector<CardBase*>& cards, int index) {
    for (CardBase* card : cards) {
        card->SetSlot(this);
        card->Flip(false, false);
        card->clickable = false;
        // Each insertion uses the same index, so A, B, C put in at 0 end up as C, B, A.
        if (index == -1)
            cardStack.push_back(card);
        else
            cardStack.insert(cardStack.begin() + std::clamp(index, 0, Count()), card);
    }
}

void CardDeck::Refresh() {
    const engine::Vector3 at = GetPosition();
    for (CardBase* card : cardStack) {
        card->SetPosition(at);
        card->SetDepth(0);
        card->clickable = false;
        card->HideShadows();
    }
    if (CardBase* top = GetTopCard()) {
        top->SetDepth(Count());
        top->clickable = true;
    }
}

CardBase* CardDeck::GetTopCard() const {
    return GetLastCard();
}

std::vector<engine::Vector3> CardDeck::GetEmptyPosition(int count) const {
    // A negative count would turn into a huge size, so it is raised to 0.
    return std::vector<engine::Vector3>(size_t(std::max(count, 0)), GetPosition());
}

void CardDeck::OnReverseMove(const std::vector<CardBase*>& cards, bool flip, int index, bool) {
    engine::Debug::LogVerbose("Card Deck OnReverseMove cards.Count = " + std::to_string(cards.size()) +
                              ", flip = " + (flip ? "true" : "false"));
    moveCtrl->SmartMove(cards, nullptr);
    for (CardBase* card : cards) {
        card->SetSlot(this);
        // Here -1 means the front of the stack, while in AddCards it means the end.
        cardStack.insert(cardStack.begin() + (index == -1 ? 0 : std::clamp(index, 0, Count())), card);
        card->Flip(false, false);
    }
    CheckGamePoint();
}

bool CardDeck::OnTapCard(CardBase*) {
    if (cardStack.empty()) return false;
    // A short stock gives what it has: with two cards left and a draw setting of three, two are
    // drawn, with the three-card sound.
    const int n = std::min(Count(), GameSetting::Instance()->cardMode);
    PlaySound(n == 1 ? "draw_card1-wav" : "draw_card3-wav");
    // A separate list keeps the drawn cards together while the move changes the stack.
    std::vector<CardBase*> drawn(cardStack.begin(), cardStack.begin() + n);
    for (CardBase* card : drawn) card->SetHighestDepth();
    MovePlan{.from = this, .to = MoveRule::Instance()->GetCardDraw(), .cards = drawn, .reverse = true}
        .Apply();
    CheckGamePoint();
    SetRefresh();
    // False makes CardBase return the tapped card to ide; true would leave it in its click state.
    return false;
}

void CardDeck::OnPress() {
    if (!cardStack.empty()) return;
    MoveRule::Instance()->GetCardDraw()->RecycleCards();
    SetRefresh();
}

void CardDeck::InitAnchor(const std::vector<CardBase*>& cards) {
    Clear();
    AddCards(cards, -1);
}

void CardDeck::OnPointerClick(engine::PointerEventData&) {
    if (gameCtrl && !gameCtrl->Clickable()) return;
    OnPress();
}
