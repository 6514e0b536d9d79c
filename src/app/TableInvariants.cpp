#include "app/TableInvariants.h"

#include <array>

#include "data/Stats.h"
#include "flow/GameControl.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/MoveRule.h"

namespace {
std::string Name(const CardBase& c) {
    return std::string(CardBase::SuitName(c.suit)) + " " + std::to_string(c.rank);
}
}  // namespace

std::vector<std::string> CheckTableInvariants(const GameControl& game, bool nothingMoving) {
    std::vector<std::string> broken;
    std::array<int, 52> seen{};
    if (game.deck.size() != 52) broken.push_back("the deck holds " + std::to_string(game.deck.size()) + " cards");
    for (const CardBase* c : game.deck) {
        int id = int(c->suit) * 13 + c->rank - 1;
        if (id < 0 || id >= 52 || ++seen[size_t(id)] > 1) broken.push_back("card " + Name(*c) + " is not distinct");
    }
    std::array<int, 52> inPiles{};
    for (const CardSlot* pile : MoveRule::Instance()->allCardSlot) {
        for (const CardBase* c : pile->cardStack) {
            int id = int(c->suit) * 13 + c->rank - 1;
            if (id >= 0 && id < 52 && ++inPiles[size_t(id)] == 2)
                broken.push_back("card " + Name(*c) + " is in two piles");
        }
    }
    if (nothingMoving) {
        for (int id = 0; id < 52; ++id)
            if (inPiles[size_t(id)] == 0) broken.push_back("card " + std::to_string(id) + " is in no pile");
    }
    for (const CardAnchor* column : game.cardAnchorList) {
        bool faceUpSeen = false;
        for (const CardBase* c : column->cardStack) {
            if (c->flip) faceUpSeen = true;
            else if (faceUpSeen) {
                broken.push_back("a face-down " + Name(*c) + " lies above a face-up card in column " +
                                 std::to_string(column->anchorIndex));
                break;
            }
        }
    }
    if (Stats* stats = Stats::Instance(); stats && stats->score < 0)
        broken.push_back("the score is " + std::to_string(stats->score));
    return broken;
}
