/*
 * Plays the solver's winning move lists on the game's own table to confirm that both follow the
 * same rules. A deal is solved first, then its moves are replayed, and the replay counts as a win
 * only if the game gets there. Broken move lists must be refused, and a pool of child processes
 * must give the answers expected of a table.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Common.h"
#include "DealFiles.h"
#include "GameReplay.h"
#include "ReplayPool.h"
#include "solver/Rating.h"

namespace replay {
namespace {

using solver::DrawMode;
using solver::Move;
using solver::MoveKind;

// The table and the solver live for one test and are reused for all its deals, so a replay must
// not depend on what the previous one left behind.
class GameReplayTest : public ::testing::Test {
  protected:
    static std::string Asset(const std::string& path) { return std::string(REPLAY_ASSETS_DIR) + "/" + path; }

    solver::SolveResult Solve(const solver::Deal& deal, DrawMode mode) {
        // Uses the limits the rating uses, so a deal that counts as won there is searched equally
        // far here.
        return solver.Solve(solver::StartPosition(deal), mode, dealgen::ratingLimits);
    }

    GameTable table{REPLAY_ASSETS_DIR};
    solver::Solver solver;
};

TEST_F(GameReplayTest, TheGamePlaysTheSolversWinsOfCommittedDealsToFourKings) {
    std::vector<solver::Tableau> sample;
    const auto catalogue = dealgen::ReadCatalogue(Asset("Resources/Levels/levels.json"));
    // Takes entries 0, 250, 500 and so on, spreading the sample over the whole catalogue. The
    // daily file is sampled the same way in steps of 61.
    for (std::size_t i = 0; i < catalogue.size(); i += 250) sample.push_back(catalogue[i].tableau);
    const auto daily = dealgen::ReadDaily(Asset("StreamingAssets/sd"));
    for (std::size_t i = 0; i < daily.size(); i += 61) sample.push_back(daily[i]);
    for (std::size_t i = 0; i < sample.size(); ++i) {
        SCOPED_TRACE("sample " + std::to_string(i));
        // Every committed tableau is won in all its stock orders but one at most.
        bool won = false;
        // Since at most one stock order of a tableau is lost, two orders must include at least one
        // win.
        for (int order = 0; order < 2; ++order) {
            const solver::Deal deal = solver::StockOrder(sample[i], order);
            const auto result = Solve(deal, DrawMode::One);
            // An order without a win has no moves to replay. It is skipped, and the check after
            // the loop catches a tableau where both were skipped.
            if (result.outcome != solver::Outcome::Won) continue;
            won = true;
            EXPECT_TRUE(PlaysToWin(table, deal, DrawMode::One, result.moves)) << "order " << order;
        }
        EXPECT_TRUE(won);
    }
}

TEST_F(GameReplayTest, DrawThreeWinsWithRecyclesPlayToFourKings) {
    bool recycled = false;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const solver::Deal deal = solver::RandomDeal(seed);
        const auto result = Solve(deal, DrawMode::Three);
        if (result.outcome != solver::Outcome::Won) continue;
        // Notes whether any winning list turns the waste over. Without the final check on this
        // flag, the test could pass without ever replaying a recycle.
        for (const Move move : result.moves) recycled = recycled || move.kind == MoveKind::Recycle;
        EXPECT_TRUE(PlaysToWin(table, deal, DrawMode::Three, result.moves)) << "seed " << seed;
    }
    EXPECT_TRUE(recycled);
}

TEST_F(GameReplayTest, TheGameRefusesWhatItsRulesForbid) {
    const solver::Deal deal = solver::RandomDeal(1);
    const auto result = Solve(deal, DrawMode::One);
    ASSERT_EQ(result.outcome, solver::Outcome::Won);
    std::vector<Move> unfinished = result.moves;
    // Without its last move the list is legal throughout but stops short of the win.
    unfinished.pop_back();

    // Two columns whose tops do not fit on each other.
    int from = 0;
    int to = 1;
    while (solver::FitsOn(deal.tableau.columns[from].back(), deal.tableau.columns[to].back())) ++to;

    // Apart from the first, each case fails on its opening move from a fresh deal: the waste is
    // empty, the stock is full, and column index 6 has six cards face down under a single open
    // one, so moving two would take a hidden card.
    const struct {
        const char* name;
        std::vector<Move> moves;
    } cases[] = {
        {"last card left out", unfinished},
        {"home from an empty waste", {{MoveKind::WasteToFoundation}}},
        {"recycle of a full stock", {{MoveKind::Recycle}}},
        {"column top on a column that does not take it",
         {{MoveKind::ColumnToColumn, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), 1}}},
        {"a face-down card moved", {{MoveKind::ColumnToColumn, 6, 0, 2}}},
    };
    for (const auto& c : cases) EXPECT_FALSE(PlaysToWin(table, deal, DrawMode::One, c.moves)) << c.name;
    // The full list still wins on the same table after all the refusals, so a refused replay
    // leaves the table usable.
    EXPECT_TRUE(PlaysToWin(table, deal, DrawMode::One, result.moves));
}

// Without a table in this process: the children build their own.
TEST(ReplayPoolTest, ChildProcessesAnswerAsTheTableDoes) {
    const solver::Deal deal = solver::RandomDeal(3);
    solver::Solver solver;
    const auto result = solver.Solve(solver::StartPosition(deal), DrawMode::Three, dealgen::ratingLimits);
    ASSERT_EQ(result.outcome, solver::Outcome::Won);
    // The span only views the moves, so result has to outlive it.
    const std::span<const Move> moves(result.moves);

    ReplayPool pool(REPLAY_ASSETS_DIR, 2);
    EXPECT_TRUE(pool.PlaysToWin(deal, DrawMode::Three, moves));
    EXPECT_FALSE(pool.PlaysToWin(deal, DrawMode::Three, moves.first(moves.size() - 1)));
    // The same moves turn up different waste cards when one card is drawn at a time, so the draw
    // mode must reach the child along with the deal.
    EXPECT_FALSE(pool.PlaysToWin(deal, DrawMode::One, moves));
    // A pool that cannot load its assets fails in the constructor, before any deal is asked about.
    EXPECT_THROW(ReplayPool("no-such-assets", 1), std::runtime_error);
}

}  // namespace
}  // namespace replay
