#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "GameHarness.h"
#include "WatchPositions.h"
#include "data/DataMagicWand.h"
#include "data/GameSetting.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/TablePosition.h"
#include "flow/UIControl.h"
#include "flow/UILoadingScene.h"
#include "screens/UIMagicWand.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/MoveHistory.h"

namespace watch_testing {
namespace {

using solver::DrawMode;
using solver::MoveKind;
using solver::Position;

constexpr const char* kRestLine = "Solver watcher: the table holds no position it can read";

testing_support::GameHarness::Options GameOptions() {
    UILoadingScene::logFilter = engine::LogLevel::Debug;
    testing_support::GameHarness::Options options;
    options.registerScenes = RegisterGameScenes;
    options.firstScene = "LoadingScene";
    return options;
}

// The game booted on the given deal, as `solitaire --deal LINE` starts it.
class TableWatch : public ::testing::Test {
  public:
    static solver::Deal GivenDeal() { return solver::RandomDeal(1); }
    void SetUp() override {
        GameControl::DealOnStart(GivenDeal());  // before the controller starts, frames from now
        Settle();
    }
    GameControl& game() { return *GameControl::gameControl; }
    void Settle() {
        ASSERT_TRUE(h.RunUntil(
            [this] {
                return GameControl::gameControl && !game().gameInit && !game().laying() &&
                       !game().autoPlaying;
            },
            3000));
        h.Step(30);
    }
    std::optional<Position> Read() {
        return ReadTablePosition(*game().cardDeck, *game().cardDraw, game().cardSiteList,
                                 game().cardAnchorList);
    }
    void Draw() {
        game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
        h.Step(30);
    }
    // The watcher's verdict on the position on the table now, once it has searched it.
    std::optional<solver::Outcome> Verdict() {
        h.Step(2);
        game().solverWatcher().WaitIdle();
        return game().solverWatcher().VerdictOn(MoveHistory::Instance()->revision());
    }
    int Decided() {
        const SolverWatcher::Tally tally = game().solverWatcher().tally();
        return tally.won + tally.lost + tally.undecided;
    }
    long RestLines() {
        return std::count_if(h.log().begin(), h.log().end(), [](const std::string& line) {
            return line.find(kRestLine) != std::string::npos;
        });
    }

    testing_support::GameHarness h{GameOptions()};
};

TEST_F(TableWatch, TheGivenDealLiesOnTheTableAndIsJudgedAsDealgenJudgesIt) {
    EXPECT_EQ(Read(), solver::StartPosition(GivenDeal()));
    EXPECT_EQ(Verdict(), Reference(solver::StartPosition(GivenDeal()), DrawMode::One));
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
             t.game().cardDeck->OnPress();
             t.h.Step(30);
             t.game().UndoMove();
             t.h.Step(30);
         },
         allDrawn},
        {"a resumed game", DrawMode::One,
         [](TableWatch& t) {
             for (int i = 0; i < 5; ++i) t.Draw();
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
             ASSERT_TRUE(t.h.RunUntil([wand] { return wand->IsEnabled(); }, 600));
             t.h.Step(10);
         },
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetting::Instance()->cardMode = DrawCount(c.mode);
        game().StartGivenDeal(GivenDeal());
        Settle();
        c.play(*this);
        const std::optional<Position> read = Read();
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->foundations[0] + read->foundations[1] + read->foundations[2] + read->foundations[3],
                  c.home);
        if (!c.solverMoves.empty()) {
            EXPECT_EQ(read, solver::Replay(solver::StartPosition(GivenDeal()), c.solverMoves, c.mode));
        }
        EXPECT_EQ(Verdict(), Reference(*read, c.mode));
    }
    EXPECT_EQ(RestLines(), 0);
}

TEST_F(TableWatch, AnUnreadablePositionIsLoggedOnceAndTheWatcherRestsUntilTheNextDeal) {
    Verdict();
    game().cardDeck->cardStack.pop_back();  // a card the table lost
    const int decided = Decided();
    for (int i = 0; i < 3; ++i) Draw();
    EXPECT_EQ(Verdict(), std::nullopt);
    EXPECT_EQ(Decided(), decided);
    EXPECT_EQ(RestLines(), 1);

    game().StartNewGame();
    Settle();
    Draw();
    Verdict();
    EXPECT_GT(Decided(), decided);
    EXPECT_EQ(RestLines(), 1);
}

}  // namespace
}  // namespace watch_testing
