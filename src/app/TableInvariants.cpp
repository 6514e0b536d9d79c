/*
 * Collects a text for each rule found broken instead of stopping at the first, going from the deck
 * to the piles and then the score.
 */
#include "app/TableInvariants.h"

#include <array>

#include "data/Stats.h"
#include "flow/GameControl.h"
#include "table/CardBase.h"
#include "table/MoveRule.h"
#include "table/TableRules.h"

std::vector<std::string> CheckTableInvariants(const GameControl& game, bool nothingMoving) {
    std::vector<std::string> broken;
    std::array<int, 52> seen{};
    if (game.deck.size() != 52)
        broken.push_back("the deck holds " + std::to_string(game.deck.size()) + " cards");
    for (const CardBase* c : game.deck) {
        // Gives each suit a block of 13 numbers, with ranks counted from 1: suit 2, rank 5 becomes
        // 30, and the last valid number is 51.
        int id = int(c->suit) * 13 + c->rank - 1;
        // The range test comes first, so a bad id never indexes seen; of two equal cards the
        // second is reported.
        if (id < 0 || id >= 52 || ++seen[size_t(id)] > 1)
            broken.push_back("card " + std::string(CardBase::SuitName(c->suit)) + " " +
                             std::to_string(c->rank) + " is not distinct");
    }
    std::vector<TableRules::Pile> piles;
    for (const CardSlot* pile : MoveRule::Instance()->allCardSlot) piles.push_back(TableRules::Of(*pile));
    for (std::string& rule : TableRules::Check(piles, nothingMoving)) broken.push_back(std::move(rule));
    if (Stats* stats = Stats::Instance(); stats && stats->score < 0)
        broken.push_back("the score is " + std::to_string(stats->score));
    return broken;
}
