/*
 * Tests the end of a game: the offer to finish it automatically, the automatic play and the
 * recording of the win. Instead of playing a game through, LayOut builds a table that is nearly
 * won.
 */
#include "FlowFixture.h"
#include "data/GameSetting.h"
#include "data/TotalStats.h"
#include "flow/UIControl.h"
#include "screens/UIAutoComplete.h"
#include "screens/UIGameWin.h"

namespace flow_testing {
namespace {

class Win : public FlowTest {
  protected:
    // Columns 0-3 hold one suit each, king at the bottom to the given lowest rank at the top, face
    // up; every other card waits face down in the stock.
    void LayOut(int lowest) {
        Clear();
        for (int suit = 0; suit < 4; ++suit) {
            std::vector<CardBase*> run;
            // With lowest 5 each column gets nine cards and the stock the remaining 16; with
            // lowest 1 all 52 lie in the columns and the stock stays empty.
            for (int rank = 13; rank >= lowest; --rank) {
                Card(suit, rank)->Flip(true, false);
                run.push_back(Card(suit, rank));
            }
            game().cardAnchorList[size_t(suit)]->AddCards(run, -1);
        }
        std::vector<CardBase*> rest;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank < lowest; ++rank) rest.push_back(Card(suit, rank));
        game().cardDeck->AddCards(rest, -1);
        for (CardSlot* pile : Piles()) pile->SetRefresh();
        h.Step(2);
    }
};

TEST_F(Win, TheGamePointNeedsAnEmptyStockOnlyInDrawThree) {
    Settle();
    LayOut(5);
    struct Case {
        int cardMode;
        bool reached;
    };
    // The table is the same in both cases. Draw one comes first, so the offer it opens must be
    // withdrawn when the check runs again for draw three.
    for (const Case& c : {Case{1, true}, Case{3, false}}) {
        GameSetting::Instance()->cardMode = c.cardMode;
        EXPECT_EQ(game().CheckGamePoint(), c.reached) << "draw " << c.cardMode;
        h.RunSeconds(0.3);  // an offer withdrawn closes with its animation
        EXPECT_EQ(game().uiAutoComplete->IsShow(), c.reached) << "draw " << c.cardMode;
    }
    // cardMode is still 3 from the last case, so the empty stock alone makes the difference.
    LayOut(1);
    EXPECT_TRUE(game().CheckGamePoint()) << "draw 3 with an empty stock";
}

TEST_F(Win, AutoPlayFinishesTheGameAndTheWinIsRecordedOnce) {
    Settle();
    // Draw one allows the offer with cards left in the stock, and it decides which statistics the
    // win is read from below.
    GameSetting::Instance()->cardMode = 1;
    LayOut(5);
    ASSERT_TRUE(game().CheckGamePoint());
    game().uiAutoComplete->OnConfirmBtn();
    EXPECT_TRUE(game().autoPlaying);
    ASSERT_TRUE(h.RunUntil([this] { return game().isWin; }, 6000));
    EXPECT_FALSE(game().autoPlaying);
    for (CardSite* site : game().cardSiteList) EXPECT_EQ(site->Count(), 13);
    EXPECT_TRUE(UIControl::uiControl->uiGameWin->IsShow());
    EXPECT_TRUE(game().CheckGameWin());
    // Read after the extra CheckGameWin above, so a check that recorded the win each time would
    // show 2 here.
    EXPECT_EQ(TotalStats::Instance()->GetDraw1Stats().gameWon, 1);
}

}  // namespace
}  // namespace flow_testing
