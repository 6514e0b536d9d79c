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
    // Where a deal puts every card: each column's cards bottom first, then the stock's.
    struct Layout {
        std::vector<std::vector<CardBase*>> columns;
        std::vector<CardBase*> stock;
    };

    std::vector<CardBase*> deck;  // cards still to deal, in dealing order
    CardDeck* cardDeck = nullptr;
    std::vector<CardAnchor*> cardAnchorList;
    std::optional<CardSolvableRound> round;

    // The layout of a deal of the cards in order: a column takes the deal's listed cards when
    // there is a deal, else the next cards up to its capacity; the stock keeps the rest.
    static Layout Lay(const std::vector<CardBase*>& cards, const std::vector<CardAnchor*>& columns,
                      const std::optional<CardSolvableRound>& solvable);

    // True when no deal is running.
    bool finish() const { return finish_; }

    void StartDeal(std::vector<CardBase*> cards, CardDeck* stock, std::vector<CardAnchor*> columns,
                   std::optional<CardSolvableRound> solvable);
    // Glides the card to the column's next deal position and adds it there at once.
    void MoveCard(CardAnchor* column, CardBase* card);

  private:
    engine::Routine DoDeal2();

    bool finish_ = true;
};
