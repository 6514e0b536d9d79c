#include <gtest/gtest.h>

#include "Endgame.h"
#include "solver/PlayerModel.h"
#include "solver/Rating.h"

namespace solver {
namespace {

using testing::Endgame;

TEST(PlayerModelTest, WinsAnEndgameThatNeedsTheStockAndAnEmptyColumn) {
    // The jack of spades waits in the stock; the king of hearts must make room under the queen.
    const Position start = Endgame({"KS / QH", "", "QS / KH"}, {"JS", "JH"});
    EXPECT_TRUE(PlayerModel(DrawMode::One).Wins(start));
}

TEST(PlayerModelTest, GivesUpWhenNothingHelps) {
    const Position start =
        Endgame({"AS / 2S", "3S", "4S", "5S", "6S", "7S", "8S"}, {"9S", "TS", "JS", "QS", "KS"});
    EXPECT_FALSE(PlayerModel(DrawMode::One).Wins(start));
}

// The player does not see face-down cards: changing them changes nothing it chooses.
TEST(PlayerModelTest, ChoicesIgnoreFaceDownCards) {
    const PlayerModel player(DrawMode::One);
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Position position = StartPosition(RandomDeal(seed));
        Position swapped = position;
        std::swap(swapped.columns[3].cards[0], swapped.columns[6].cards[4]);
        std::swap(swapped.columns[5].cards[2], swapped.columns[2].cards[1]);
        EXPECT_EQ(player.Choose(position), player.Choose(swapped)) << seed;
    }
}

TEST(RatingTest, StockOrdersAreFixedByTheTableau) {
    const Tableau tableau = RandomDeal(7).tableau;
    EXPECT_EQ(StockOrder(tableau, 3), StockOrder(tableau, 3));
    EXPECT_NE(StockOrder(tableau, 3).stock, StockOrder(tableau, 4).stock);
    EXPECT_NE(StockSeed(tableau, 0), StockSeed(RandomDeal(8).tableau, 0));
    EXPECT_EQ(AllowedLosses(ratingOrders), 1);
}

TEST(RatingTest, StopsAfterTheLossesAllowed) {
    // The seven of hearts lies over the three of hearts and over both black eights: never won.
    Tableau tableau = RandomDeal(1).tableau;
    const std::vector<std::string> stuck = {"8S", "8C", "3H", "7H"};
    for (auto& column : tableau.columns)
        std::erase_if(column,
                      [&](Card card) { return std::count(stuck.begin(), stuck.end(), CardName(card)) > 0; });
    tableau.columns[3].clear();
    for (const auto& name : stuck) tableau.columns[3].push_back(*ParseCard(name));
    Solver solver;
    const SolveShare share = SolveOrders(solver, tableau, DrawMode::One, {}, ratingOrders, 1);
    EXPECT_EQ(share.won, 0);
    EXPECT_EQ(share.tried, 2);
    EXPECT_FALSE(WinsEnough(share, ratingOrders));
}

}  // namespace
}  // namespace solver
