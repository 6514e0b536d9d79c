#include <optional>
#include <string>

#include "KeyboardFixture.h"
#include "data/GameSetting.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "flow/TablePosition.h"
#include "flow/UIControl.h"
#include "screens/UIGameWin.h"
#include "solver/Deal.h"
#include "solver/Solver.h"
#include "table/MoveHistory.h"

namespace keyboard_testing {
namespace {

using solver::MoveKind;

// A game dealt from a deal line, played by keys as the solver plays it.
class WholeGame : public KeyboardTest {
  protected:
    // The first of the fixed random deals the solver wins in draw one, and its winning line.
    static std::pair<solver::Deal, solver::SolveResult> WinnableDeal() {
        solver::Solver solver;
        for (std::uint64_t seed = 1;; ++seed) {
            const solver::Deal deal = solver::RandomDeal(seed);
            solver::SolveResult result =
                solver.Solve(solver::StartPosition(deal), solver::DrawMode::One, {.maxStates = 200000});
            if (result.outcome == solver::Outcome::Won) return {deal, std::move(result)};
        }
    }
    int SiteOf(int solverSuit) {
        for (int i = 0; i < 4; ++i)
            if (const CardBase* top = game().cardSiteList[size_t(i)]->GetTopCard();
                top && int(solver::SuitOf(SolverCard(*top))) == solverSuit)
                return kSite0 + i;
        return -1;
    }
    void PickAndDrop(int from, int upPresses, int to) {
        TabTo(from);
        PressTimes(Key::Up, upPresses);
        Press(Key::Return);
        TabTo(to);
        Press(Key::Return);
    }
    // The keys for one move of the solver's line.
    void Play(solver::Move move) {
        switch (move.kind) {
            case MoveKind::Draw:
            case MoveKind::Recycle:
                TabTo(kStock);
                Press(Key::Space);
                break;
            case MoveKind::WasteToFoundation:
                TabTo(kWaste);
                Press(Key::Space);
                break;
            case MoveKind::ColumnToFoundation:
                TabTo(kColumn0 + move.from);
                Press(Key::Space);
                break;
            case MoveKind::WasteToColumn:
                PickAndDrop(kWaste, 0, kColumn0 + move.to);
                break;
            case MoveKind::ColumnToColumn:
                PickAndDrop(kColumn0 + move.from, move.count - 1, kColumn0 + move.to);
                break;
            case MoveKind::FoundationToColumn:
                PickAndDrop(SiteOf(move.from), 0, kColumn0 + move.to);
                break;
        }
    }
};

TEST_F(WholeGame, IsWonWithKeysAlone) {
    GameSetting::Instance()->cardMode = 1;
    const auto [deal, line] = WinnableDeal();
    game().StartGivenDeal(deal);
    Settle();
    ShowFocus();
    for (const solver::Move& move : line.moves) {
        SCOPED_TRACE(solver::MoveText(move));
        if (game().isWin) break;  // the last cards may go home by themselves
        const int before = MoveHistory::Instance()->Count();
        Play(move);
        Rest();
        ASSERT_EQ(MoveHistory::Instance()->Count(), before + 1) << "the keys made the move";
    }
    ASSERT_TRUE(h.RunUntil([this] { return game().isWin; }, 600));
    UIGameWin& win = *UIControl::uiControl->uiGameWin;
    ASSERT_TRUE(h.RunUntil([&win] { return win.IsShow(); }, 1200));
    h.RunSeconds(3);  // the win screen has opened
    const int dealt = MoveHistory::Instance()->revision();
    // Its buttons by keys: the first key shows the focus, Tab walks to the new-game button.
    Press(Key::Tab);
    ASSERT_NE(keys().screenFocus().focused(), nullptr);
    for (int i = 0; i < 10 && keys().screenFocus().focused()->gameObject().name() != "NewGame"; ++i)
        Press(Key::Tab);
    ASSERT_EQ(keys().screenFocus().focused()->gameObject().name(), "NewGame");
    Press(Key::Return);
    Settle();
    EXPECT_FALSE(win.IsShow());
    EXPECT_FALSE(game().isWin) << "a new game is dealt";
    EXPECT_NE(MoveHistory::Instance()->revision(), dealt);
}

}  // namespace
}  // namespace keyboard_testing
