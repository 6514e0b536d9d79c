/*
 * Hands positions to a watcher under rising revision numbers and asks for the verdict by number,
 * so that an answer can be tied to the position it was found for. The expected outcomes come from
 * a reference judgement of the same positions, which are taken from a catalogue, from seeded deals
 * and from play that starts at them. No table takes part. A missing verdict is allowed while a
 * search may still be running or has been given up.
 */
#include <gtest/gtest.h>

#include <string>

#include "DealFiles.h"
#include "WatchPositions.h"
#include "solver/Rating.h"

namespace watch_testing {
namespace {

using solver::DrawMode;
using solver::Outcome;
using solver::Position;

TEST(SolverWatcher, VerdictsAgreeWithDealgenOnCommittedDealsAndPlayedPositions) {
    const auto catalogue =
        dealgen::ReadCatalogue(std::string(WATCH_ASSETS_DIR) + "/Resources/Levels/levels.json");
    ASSERT_FALSE(catalogue.empty());
    SolverWatcher watcher;
    // One watcher serves both draw modes, so the number runs on across them; starting again at 1
    // would give two positions the same revision.
    int revision = 0;
    int decided = 0;
    for (const DrawMode mode : {DrawMode::One, DrawMode::Three}) {
        // Spreads the sample over the whole catalogue. With 100 deals the step is 16, which takes
        // deals 0, 16, 32 and so on up to 96.
        for (std::size_t i = 0; i < catalogue.size(); i += catalogue.size() / 6) {
            const Position start = solver::StartPosition(solver::StockOrder(catalogue[i].tableau, 0));
            for (const Position& position : PlayedPositions(start, mode, 10)) {
                SCOPED_TRACE("draw " + std::to_string(DrawCount(mode)) + ", deal " + std::to_string(i) +
                             ", revision " + std::to_string(revision + 1));
                const std::optional<Outcome> verdict = Judge(watcher, ++revision, position, mode);
                // A position without a verdict is no disagreement, but it does not count as
                // decided either; the check after the loops limits how many there may be.
                if (!verdict) continue;
                ++decided;
                EXPECT_EQ(*verdict, Reference(position, mode));
            }
        }
    }
    // More than nine in ten must be decided, or the comparison above could pass by skipping. After
    // 120 positions the bound is 108, so 109 verdicts are needed.
    EXPECT_GT(decided, revision * 9 / 10);
}

// Along a game the player model plays, a winnable position and a move from it that the solver
// rules fatal: the watcher calls the one won and the other lost.
TEST(SolverWatcher, AMoveThatThrowsAWinnableGameAwayIsRuledLost) {
    SolverWatcher watcher;
    int revision = 0;
    for (const DrawMode mode : {DrawMode::One, DrawMode::Three}) {
        SCOPED_TRACE("draw " + std::to_string(DrawCount(mode)));
        int fatal = 0;
        for (std::uint64_t seed = 1; seed <= 40 && fatal == 0; ++seed) {
            for (const Position& position :
                 PlayedPositions(solver::StartPosition(solver::RandomDeal(seed)), mode, 5)) {
                // An undecided position is passed over like a lost one: only a proven win can be
                // thrown away.
                if (Reference(position, mode) != Outcome::Won) continue;
                for (const solver::Move move : LegalMoves(position, mode)) {
                    Position after = position;
                    solver::Apply(after, move, mode);
                    if (Reference(after, mode) != Outcome::Lost) continue;
                    SCOPED_TRACE("seed " + std::to_string(seed) + ", move " + solver::MoveText(move));
                    EXPECT_EQ(Judge(watcher, ++revision, position, mode), Outcome::Won);
                    EXPECT_EQ(Judge(watcher, ++revision, after, mode), Outcome::Lost);
                    ++fatal;
                    break;
                }
                // The break above leaves only the moves; this one leaves the positions, and the
                // seed loop ends on its own condition.
                if (fatal > 0) break;
            }
        }
        // Zero here means that none of the 40 seeds gave a fatal move, so the watcher was never
        // put to the test in this mode.
        EXPECT_EQ(fatal, 1);
    }
}

// Positions handed over faster than they are searched: whatever verdict shows for the newest
// revision is the verdict on its own position, and the last one is decided.
TEST(SolverWatcher, AFastSequenceOfPositionsNeverShowsAnOlderVerdict) {
    const Position won = solver::StartPosition(solver::RandomDeal(1));
    const Position lost = solver::StartPosition(solver::RandomDeal(7));  // lost before searching
    ASSERT_EQ(Reference(won, DrawMode::One), Outcome::Won);
    ASSERT_EQ(Reference(lost, DrawMode::One), Outcome::Lost);
    SolverWatcher watcher;
    constexpr int positions = 200;
    for (int revision = 1; revision <= positions; ++revision) {
        SCOPED_TRACE("revision " + std::to_string(revision));
        // Every third revision is the lost deal, so 2 and 3 differ, as do 3 and 4, and a verdict
        // carried over between them would show.
        const bool winnable = revision % 3 != 0;
        watcher.Watch(revision, winnable ? won : lost, DrawMode::One);
        // The revision before is asked for too: it may have no verdict any more, but one that is
        // given must still be its own.
        for (const int asked : {revision, revision - 1}) {
            if (const std::optional<Outcome> verdict = watcher.VerdictOn(asked)) {
                EXPECT_EQ(*verdict, asked % 3 != 0 ? Outcome::Won : Outcome::Lost) << "asked " << asked;
            }
        }
    }
    watcher.WaitIdle();
    // Revision 200 leaves 2 when divided by 3, so the last position is the winnable one. After the
    // wait a missing verdict fails as well.
    EXPECT_EQ(watcher.VerdictOn(positions), positions % 3 != 0 ? Outcome::Won : Outcome::Lost);
    const SolverWatcher::Tally tally = watcher.tally();
    // Positions may be replaced before their search ends, so the tally can fall short of 200, but
    // none may be counted twice.
    EXPECT_LE(tally.won + tally.lost + tally.undecided, positions);
}

TEST(SolverWatcher, ARestCancelsTheSearchAndGivesNoVerdict) {
    SolverWatcher watcher;
    watcher.Watch(1, solver::StartPosition(solver::RandomDeal(328)), DrawMode::One);  // a long search
    watcher.Rest();
    // Waiting first gives a verdict that slips through after the rest the time to appear.
    watcher.WaitIdle();
    EXPECT_EQ(watcher.VerdictOn(1), std::nullopt);
}

}  // namespace
}  // namespace watch_testing
