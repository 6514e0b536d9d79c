#pragma once
#include "table/CardSlot.h"

// The stock: face-down cards to draw. Its top card, the next to draw, is stack index 0.
class CardDeck : public CardSlot {
  public:
    CardDeck() { receivesPointer_ = true; }

    void Init(TableHost* gameControl, int index) override;
    void AddCards(const std::vector<CardBase*>& cards, int index = -1) override;
    void Refresh() override;
    CardBase* GetTopCard() const override;
    std::vector<engine::Vector3> GetEmptyPosition(int count) const override;
    void OnReverseMove(const std::vector<CardBase*>& cards, bool flip, int index, bool cardFlip) override;
    // Draws one or three cards (the draw setting) onto the waste; the tapped card is not consulted.
    bool OnTapCard(CardBase* card) override;
    void OnDragCard(CardBase*) override {}
    void OnDraging(CardBase*, engine::Vector3) override {}
    bool OnDropCard(CardBase*) override { return false; }
    // A tap on the empty stock turns the waste over into it.
    void OnPress();
    void InitAnchor(const std::vector<CardBase*>& cards);

    void OnPointerClick(engine::PointerEventData& data) override;
};
