// Best move: the solver's next move shown as a hint, the notice on a lost game, and no answer for a
// position the player has already left.
#include <gtest/gtest.h>

#include "WatchFixture.h"
#include "screens/UIBusyMark.h"
#include "screens/UIHint.h"
#include "screens/UINoWinningMoves.h"
#include "table/CardAnchor.h"
#include "table/CardSite.h"
#include "table/HintMoveCtrl.h"
#include "table/MovePlan.h"

namespace watch_testing {
namespace {

using solver::MoveKind;

class BestMove : public WatchFixture {
  public:
    void SetUp() override { Settle(); }
    void Deal(std::uint64_t seed) {
        game().StartGivenDeal(solver::RandomDeal(seed));
        Settle();
    }
    bool HintShown() { return game().uiHint->IsShowing(); }
    // Makes the solver's move on the table's piles, through the table's own move path.
    void Make(const solver::Move& move) {
        auto column = [&](int i) -> CardSlot* { return game().cardAnchorList[size_t(i)]; };
        CardSlot* from = nullptr;
        CardSlot* to = game().hintCtrl->sourceSlot;
        int count = 1;
        switch (move.kind) {
            case MoveKind::Draw:
                Draw();
                return;
            case MoveKind::Recycle:
                game().cardDeck->OnPress();
                h.Step(30);
                return;
            case MoveKind::WasteToFoundation:
            case MoveKind::WasteToColumn:
                from = game().cardDraw;
                break;
            case MoveKind::ColumnToFoundation:
                from = column(move.from);
                break;
            case MoveKind::ColumnToColumn:
                from = column(move.from);
                count = move.count;
                break;
            case MoveKind::FoundationToColumn:
                for (CardSite* site : game().cardSiteList)
                    if (const CardBase* top = site->GetTopCard();
                        top && solver::SuitIndex(SolverCard(*top)) == move.from)
                        from = site;
                break;
        }
        ASSERT_TRUE(from && to && from->Count() >= count);
        MovePlan{.from = from, .to = to, .cards = {from->cardStack.end() - count, from->cardStack.end()}}
            .Apply();
        h.Step(30);
    }
    // Asks for the best move and runs until its answer is on screen (or the wait is over).
    void Ask() {
        game().ShowBestMove();
        h.RunUntil([&] { return HintShown() || game().uiNoWinningMoves->IsShow(); }, 600);
    }
};

// Following the best move hint by hint: each hint names the pile the winning line's next move goes
// to, and the game stays winnable after each move made as hinted.
TEST_F(BestMove, ShowsTheWinningLinesNextMoveOnItsTargetPile) {
    Deal(1);
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        Ask();
        ASSERT_TRUE(HintShown());
        EXPECT_FALSE(game().uiNoWinningMoves->IsShow());
        const std::optional<solver::Move> move = game().solverWatcher().BestMoveOn(Revision());
        ASSERT_TRUE(move.has_value());
        const CardSlot* target = game().hintCtrl->sourceSlot;
        switch (move->kind) {
            case MoveKind::Draw:
            case MoveKind::Recycle:
                break;  // the stock shines; nothing flies
            case MoveKind::WasteToColumn:
            case MoveKind::ColumnToColumn:
            case MoveKind::FoundationToColumn:
                EXPECT_EQ(target, game().cardAnchorList[move->to]);
                break;
            case MoveKind::WasteToFoundation:
            case MoveKind::ColumnToFoundation:
                EXPECT_NE(dynamic_cast<const CardSite*>(target), nullptr);
                break;
        }
        ASSERT_TRUE(h.RunUntil([&] { return !HintShown(); }, 600));
        Make(*move);
        EXPECT_EQ(Judge(), solver::Outcome::Won);
    }
}

TEST_F(BestMove, OnALostGameShowsTheNoticeInstead) {
    Deal(7);  // lost before any search
    Ask();
    EXPECT_TRUE(game().uiNoWinningMoves->IsShow());
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(game().uiBusyMark()->IsShow());
}

TEST_F(BestMove, AMoveWhileItWaitsDropsTheAnswer) {
    Deal(328);  // a long search
    game().ShowBestMove();
    h.Step(20);
    Draw();
    h.RunSeconds(3);
    EXPECT_FALSE(HintShown()) << "the answer was for the position before the draw";
    EXPECT_FALSE(game().uiBusyMark()->IsShow());
}

}  // namespace
}  // namespace watch_testing
