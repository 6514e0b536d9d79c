#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "Endgame.h"
#include "solver/PlayerModel.h"
#include "solver/SearchState.h"
#include "solver/Solver.h"

namespace solver {
namespace {

using testing::Endgame;

constexpr Limits noLimit{};

bool Replays(const Position& start, const SolveResult& result, DrawMode mode) {
    const auto end = Replay(start, result.moves, mode);
    return end && IsWon(*end);
}

TEST(SolverTest, WinsAnEndgameThatNeedsTableauWork) {
    // The queen of hearts covers the jack of spades, which covers the queen of spades.
    const Position start = Endgame({"QS / JS QH", "KS", "KH", "JH"}, {});
    Solver solver;
    for (const DrawMode mode : {DrawMode::One, DrawMode::Three}) {
        const SolveResult result = solver.Solve(start, mode, noLimit);
        ASSERT_EQ(result.outcome, Outcome::Won);
        EXPECT_TRUE(Replays(start, result, mode));
    }
}

// Only spades are out and every column is taken: no spade can lie on another, and the kings on
// the foundations find no empty column to come down to.
TEST(SolverTest, ProvesABuriedAceLost) {
    const Position start =
        Endgame({"AS / 2S", "3S", "4S", "5S", "6S", "7S", "8S"}, {"9S", "TS", "JS", "QS", "KS"});
    Solver solver;
    EXPECT_EQ(solver.Solve(start, DrawMode::One, noLimit).outcome, Outcome::Lost);
}

// In these deals cards wait on each other, some through the cards that must get off them first,
// so a plain search takes many states to prove them lost.
TEST(SolverTest, ProvesDealsLostBeforeSearchingWhenTheirCardsWaitOnEachOther) {
    Solver solver;
    for (const std::uint64_t seed : {7, 259, 970}) {
        const SolveResult result = solver.Solve(StartPosition(RandomDeal(seed)), DrawMode::One, noLimit);
        EXPECT_EQ(result.outcome, Outcome::Lost) << seed;
        EXPECT_EQ(result.states, 0u) << seed;
    }
}

// Twins take the same two parents; in these endgames only one of them is ever free for both.
TEST(SolverTest, ProvesLostBeforeSearchingWhenTwinsNeedTheOneFreeParent) {
    struct Case {
        const char* name;
        std::vector<std::string> columns;
        std::vector<std::string> stock;
    };
    const Case cases[] = {
        // The jack of hearts must leave the jack of diamonds for the black queen free, and cannot
        // go home; the jack of diamonds then finds no parent.
        {"twin on the card", {"TD TH QS JD / JH", "QC"}, {"KS", "KH", "QH", "KD", "QD", "KC"}},
        // The jack of spades can go neither home (the ten of spades is under the queen of
        // diamonds) nor on the queen of diamonds under it, so the queen of hearts must come out
        // for it onto the black king free; the queen of diamonds then finds none.
        {"twin out for a card higher up", {"KC JD JH TS QD 9S / JS", "KS"}, {"QS", "KD", "KH", "QH"}},
        // The nine of hearts can only leave the ten of spades for the ten of clubs, which must come
        // out onto the jack of diamonds and cannot go home before the ten of spades leaves; the
        // ten of spades then finds no red jack.
        {"twin out for the card on it",
         {"9C 9S 8H JH TS / 9H", "JD"},
         {"JC", "QC", "KC", "JS", "QS", "KS", "TH", "QH", "KH", "QD", "KD", "TC"}},
    };
    Solver solver;
    for (const Case& c : cases) {
        for (const DrawMode mode : {DrawMode::One, DrawMode::Three}) {
            const SolveResult result = solver.Solve(Endgame(c.columns, c.stock), mode, noLimit);
            EXPECT_EQ(result.outcome, Outcome::Lost) << c.name << ", draw " << DrawCount(mode);
            EXPECT_EQ(result.states, 0u) << c.name << ", draw " << DrawCount(mode);
        }
    }
}

// The loss proof prunes the search everywhere, so it must never rule out a position on the way to
// a win: here those of the games the player model wins.
TEST(SolverTest, LossProofNeverRulesOutAPositionOfAWonGame) {
    int games = 0;
    for (const DrawMode mode : {DrawMode::One, DrawMode::Three}) {
        const PlayerModel player(mode);
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            const Position start = StartPosition(RandomDeal(seed));
            if (!player.Wins(start)) continue;
            ++games;
            Position position = start;
            for (int move = 0; !IsWon(position); ++move) {
                ASSERT_FALSE(detail::SearchState(position, mode).CannotWin())
                    << "seed " << seed << " move " << move;
                ASSERT_TRUE(Apply(position, *player.Choose(position), mode));
            }
        }
    }
    EXPECT_GT(games, 20);
}

TEST(SolverTest, DrawThreeReachesOnlyEveryThirdCard) {
    // Pass after pass, draw three shows only the three of spades; draw one reaches the ace.
    const Position start = Endgame({"4S", "5S", "6S", "7S", "8S", "9S", "KS QS JS TS"}, {"AS", "2S", "3S"});
    Solver solver;
    EXPECT_EQ(solver.Solve(start, DrawMode::Three, noLimit).outcome, Outcome::Lost);
    const SolveResult drawOne = solver.Solve(start, DrawMode::One, noLimit);
    ASSERT_EQ(drawOne.outcome, Outcome::Won);
    EXPECT_TRUE(Replays(start, drawOne, DrawMode::One));
}

TEST(SolverTest, WinningLinesOfDealsReplayThroughStockCycles) {
    Solver solver;
    for (const DrawMode mode : {DrawMode::One, DrawMode::Three}) {
        bool recycled = false;
        for (const std::uint64_t seed : {1, 2, 3, 10, 13}) {
            const Position start = StartPosition(RandomDeal(seed));
            const SolveResult result = solver.Solve(start, mode, {200'000, 0});
            ASSERT_EQ(result.outcome, Outcome::Won) << seed;
            EXPECT_TRUE(Replays(start, result, mode)) << seed;
            recycled = recycled || std::any_of(result.moves.begin(), result.moves.end(),
                                               [](Move move) { return move.kind == MoveKind::Recycle; });
        }
        EXPECT_TRUE(recycled) << DrawCount(mode);
    }
}

TEST(SolverTest, StateBudgetAnswersUnknown) {
    Solver solver;
    const SolveResult result = solver.Solve(StartPosition(RandomDeal(8)), DrawMode::One, {50, 0, 0});
    EXPECT_EQ(result.outcome, Outcome::Unknown);
    EXPECT_TRUE(result.moves.empty());
}

TEST(SolverTest, ACancelledSearchAnswersUnknown) {
    Solver solver;
    const std::atomic<bool> cancelled{true};
    Limits limits;
    limits.cancel = &cancelled;
    for (const DrawMode mode : {DrawMode::One, DrawMode::Three}) {
        const SolveResult result = solver.Solve(StartPosition(RandomDeal(1)), mode, limits);
        EXPECT_EQ(result.outcome, Outcome::Unknown) << DrawCount(mode);
    }
}

// The generated move order finds this deal's win only after millions of states.
TEST(SolverTest, ShuffledDivesFindAWinTheFixedOrderFindsLate) {
    Solver solver;
    const Position start = StartPosition(RandomDeal(328));
    EXPECT_EQ(solver.Solve(start, DrawMode::One, {200'000, 0, 0}).outcome, Outcome::Unknown);
    EXPECT_EQ(solver.Solve(start, DrawMode::One, {200'000, 0, 5'000}).outcome, Outcome::Won);
}

TEST(SolverTest, RefusesInvalidPositions) {
    Position start = Endgame({"KS"}, {});
    start.stock.push_back(*ParseCard("KS"));
    Solver solver;
    EXPECT_THROW(solver.Solve(start, DrawMode::One, noLimit), std::invalid_argument);
}

}  // namespace
}  // namespace solver
