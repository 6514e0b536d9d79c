#pragma once
#include <vector>

#include "table/CardSlot.h"

// A tableau column: face-down cards below face-up ones, laid out downwards and squeezed to fit.
class CardAnchor : public CardSlot {
  public:
    int capacity = 0;  // cards a random deal puts here

    void Init(TableHost* gameControl, int index) override;
    void Refresh() override;
    void FlipTopCard(bool faceUp) override;
    bool CanDropCard(const CardBase& card) const override;
    // Where the dealing sends the next card.
    engine::Vector3 GetDealPosition() const;
    bool HaveUnflipCard() const;
    std::vector<CardBase*> GetFlippedCards() const;
    // Fits the step below a face-up card to the screen.
    void Refactory();
    void InitAnchor(const std::vector<CardBase*>& cards);
};
