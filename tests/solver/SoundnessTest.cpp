#include <gtest/gtest.h>

#include <algorithm>

#include "ReferenceSearch.h"
#include "solver/Solver.h"

namespace solver {
namespace {

// A random deal with every card up to `homeRank` already home; columns keep their order with
// only the top card face up.
Position ShortDeal(std::uint64_t seed, int homeRank) {
    const Deal deal = RandomDeal(seed);
    const auto out = [homeRank](Card card) { return RankOf(card) > homeRank; };
    Position position;
    position.foundations = {homeRank, homeRank, homeRank, homeRank};
    for (std::size_t i = 0; i < columnCount; ++i) {
        auto& cards = position.columns[i].cards;
        std::copy_if(deal.tableau.columns[i].begin(), deal.tableau.columns[i].end(),
                     std::back_inserter(cards), out);
        position.columns[i].faceDown = cards.empty() ? 0 : static_cast<int>(cards.size()) - 1;
    }
    std::copy_if(deal.stock.begin(), deal.stock.end(), std::back_inserter(position.stock), out);
    return position;
}

// Every pruning of the solver must keep its answers those of the plain search: a win the plain
// search finds is a win, a loss it proves is a loss.
TEST(SoundnessTest, SolverAgreesWithThePlainSearchOnShortDeals) {
    Solver solver;
    // In draw one, cards sent home from columns put off from the start, and never; and the full
    // search going on in slices beside short shuffled dives.
    const Limits settings[] = {Limits{}, Limits{.deferAfter = 1'000'000}, Limits{.diveStates = 20}};
    for (const DrawMode mode : {DrawMode::One, DrawMode::Three}) {
        testing::ReferenceSearch reference(mode, 4000);
        int wins = 0;
        for (std::uint64_t seed = 1; seed <= 80; ++seed) {
            const Position start = ShortDeal(seed, 6);
            const auto expected = reference.Wins(start);
            if (!expected) continue;
            for (const Limits& limits : settings) {
                const SolveResult result = solver.Solve(start, mode, limits);
                EXPECT_EQ(result.outcome, *expected ? Outcome::Won : Outcome::Lost)
                    << "seed " << seed << " draw " << DrawCount(mode) << " defer after " << limits.deferAfter
                    << " dives " << limits.diveStates;
            }
            wins += *expected ? 1 : 0;
        }
        EXPECT_GT(wins, 30);
    }
}

}  // namespace
}  // namespace solver
