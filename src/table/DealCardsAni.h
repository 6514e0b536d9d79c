#pragma once
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "table/CardSolvableRound.h"

class CardAnchor;
class CardBase;
class CardDeck;

// Deals a game onto the table: pass by pass one card per frame to the columns, the rest to the
// stock, then each column's top card turned up, left to right.
class DealCardsAni : public engine::Behaviour {
  public:
    std::vector<CardBase*> deck;  // cards still to deal, in dealing order
    CardDeck* cardDeck = nullptr;
    std::vector<CardAnchor*> cardAnchorList;
    std::optional<CardSolvableRound> round;

    // True when no deal is running.
    bool finish() const { return finish_; }

    void StartDeal(std::vector<CardBase*> cards, CardDeck* stock, std::vector<CardAnchor*> columns,
                   std::optional<CardSolvableRound> solvable);
    // Glides the card to the column's next deal position and adds it there at once.
    void MoveCard(CardAnchor* column, CardBase* card);

  private:
    engine::Routine DoDeal2();
    // The card column i takes in this pass, removed from the deal's list; none when it is full.
    CardBase* NextCardFor(size_t i);

    bool finish_ = true;
};
