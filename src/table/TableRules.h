#pragma once
#include <string>
#include <vector>

#include "table/CardBase.h"
#include "table/CardSlot.h"

// The rules every table that play can reach keeps, over plain card values, so that the table in
// play (the bot's invariants) and a stored one (the resume check) are held to one piece of code:
// - the piles hold real cards, each of the 52 in at most one pile, and in exactly one once the
//   table is complete;
// - the stock is all face down and the waste all face up;
// - a foundation holds one suit from the ace up, in order;
// - a column holds its face-down cards below its face-up ones, which run down by one in
//   alternating colours;
// - the plain pile holds nothing.
class TableRules {
  public:
    using Card = CardBase::CardData;
    struct Pile {
        CardSlot::Type kind = CardSlot::Type::empty;
        int anchorIndex = 0;  // the slot index, for the texts of broken rules
        std::vector<Card> cards;
    };

    // The kind of the pile at a slot index (0-3 foundations, 4 the plain pile, 5 waste, 6 stock,
    // 7-13 columns); the plain pile's for an index outside them.
    static CardSlot::Type KindOfSlot(int anchorIndex);
    // The pile's cards as plain values.
    static Pile Of(const CardSlot& slot);
    // One text per broken rule; complete: every card must be in a pile.
    static std::vector<std::string> Check(const std::vector<Pile>& piles, bool complete);
};
