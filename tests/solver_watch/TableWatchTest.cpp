/*
 * Plays on the real table and checks both halves of the watching: that the position read from the
 * piles is the one the solver reaches by the same moves, and that the verdict on it matches the
 * reference. Each test starts from the same known deal, laid at boot. When the piles cannot be
 * read, the watcher's tally and the game's log show whether it rested and whether it said so once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "WatchFixture.h"
#include "WatchPositions.h"
#include "data/DataMagicWand.h"
#include "data/GameSetting.h"
#include "flow/UIControl.h"
#include "screens/UIMagicWand.h"

namespace watch_testing {
namespace {

using solver::DrawMode;
using solver::MoveKind;
using solver::Position;

// Must match the logged text word for word: otherwise the count is zero, which the test expecting
// no such line would take for success.
constexpr const char* kRestLine = "Solver watcher: the table holds no position it can read";

// The game booted on the given deal, as `solitaire --deal LINE` starts it.
class TableWatch : public WatchFixture {
  public:
    static solver::Deal GivenDeal() { return solver::RandomDeal(1); }
    void SetUp() override {
        GameControl::DealOnStart(GivenDeal());  // before the controller starts, frames from now
        Settle();
    }
    // Sums all three outcomes, so the number grows with a finished judgement whatever its result.
    int Decided() {
        const SolverWatcher::Tally tally = game().solverWatcher().tally();
        return tally.won + tally.lost + tally.undecided;
    }
    long RestLines() {
        return std::count_if(h.log().begin(), h.log().end(), [](const std::string& line) {
            return line.find(kRestLine) != std::string::npos;
        });
    }
};

TEST_F(TableWatch, TheGivenDealLiesOnTheTableAndIsJudgedAsDealgenJudgesIt) {
    EXPECT_EQ(Read(), solver::StartPosition(GivenDeal()));
    EXPECT_EQ(Judge(), Reference(solver::StartPosition(GivenDeal()), DrawMode::One));
}

// What the table holds after play that moves cards in uncommon ways: each is read as the solver
// plays the same moves from the deal (where it can), and judged as dealgen judges it.
TEST_F(TableWatch, PositionsAfterUncommonPlayAreReadAndJudged) {
    struct Case {
        const char* name;
        DrawMode mode;
        std::function<void(TableWatch&)> play;
        std::vector<solver::Move> solverMoves;  // none: only read
        int home = 0;                           // cards on the foundations then
    };
    // Undoing the recycle leads back to the moment after the last draw, so the expected line is
    // the draws alone, with neither the recycle nor the undo in it.
    const std::vector<solver::Move> allDrawn(solver::stockSize, solver::Move{MoveKind::Draw});
    const std::vector<Case> cases{
        {"a draw-three waste",
         DrawMode::Three,
         [](TableWatch& t) {
             for (int i = 0; i < 3; ++i) t.Draw();
         },
         {{MoveKind::Draw}, {MoveKind::Draw}, {MoveKind::Draw}}},
        {"an undo across a recycle", DrawMode::One,
         [](TableWatch& t) {
             for (int i = 0; i < solver::stockSize; ++i) t.Draw();
             // The draws have emptied the stock, so this press turns the waste over.
             t.game().cardDeck->OnPress();
             t.h.Step(30);
             t.game().UndoMove();
             t.h.Step(30);
         },
         allDrawn},
        {"a resumed game", DrawMode::One,
         [](TableWatch& t) {
             for (int i = 0; i < 5; ++i) t.Draw();
             // The five draws must outlive the restart; a fresh deal or a lost draw would differ
             // from the replay.
             t.h.Reboot();
             t.Settle();
         },
         std::vector<solver::Move>(5, solver::Move{MoveKind::Draw})},
        {"a magic wand",
         DrawMode::One,
         [](TableWatch& t) {
             DataMagicWand::Instance()->UpdateCount(1);
             auto* wand = UIControl::uiControl->uiRoot->GetComponentInChildren<UIMagicWand>(true);
             ASSERT_NE(wand, nullptr);
             wand->UseItem();
             // The wand works over many frames, and the table is read only once it can be used
             // again.
             ASSERT_TRUE(t.h.RunUntil([wand] { return wand->IsEnabled(); }, 600));
             t.h.Step(10);
         },
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the deal and for each case, since the first one plays draw three and the
        // others draw one.
        GameSetting::Instance()->cardMode = DrawCount(c.mode);
        game().StartGivenDeal(GivenDeal());
        Settle();
        c.play(*this);
        const std::optional<Position> read = Read();
        ASSERT_TRUE(read.has_value());
        // Draws bring no card home, so only the wand's case expects one.
        EXPECT_EQ(read->foundations[0] + read->foundations[1] + read->foundations[2] + read->foundations[3],
                  c.home);
        if (!c.solverMoves.empty()) {
            EXPECT_EQ(read, solver::Replay(solver::StartPosition(GivenDeal()), c.solverMoves, c.mode));
        }
        // Judged from the position as read, not from a replay, so the wand's case is covered too,
        // though no solver moves lead to it.
        EXPECT_EQ(Judge(), Reference(*read, c.mode));
    }
    EXPECT_EQ(RestLines(), 0);
}

TEST_F(TableWatch, AnUnreadablePositionIsLoggedOnceAndTheWatcherRestsUntilTheNextDeal) {
    // Lets the verdict on the first deal come in before the tally is noted; arriving later, it
    // would look like a judgement of the broken table.
    Judge();
    game().cardDeck->cardStack.pop_back();  // a card the table lost
    const int decided = Decided();
    // Three draws give three unreadable positions, yet the log may gain only one line.
    for (int i = 0; i < 3; ++i) Draw();
    EXPECT_EQ(Judge(), std::nullopt);
    EXPECT_EQ(Decided(), decided);
    EXPECT_EQ(RestLines(), 1);

    // A new deal lays a full deck again, so judging resumes: the tally must grow while the count
    // of rest lines stays at one.
    game().StartNewGame();
    Settle();
    Draw();
    Judge();
    EXPECT_GT(Decided(), decided);
    EXPECT_EQ(RestLines(), 1);
}

}  // namespace
}  // namespace watch_testing
