/*
 * Wins games by tapping the last king and follows the gift bar on the win screen. The bar's target
 * depends on the number of wins counted so far; when it is full, a wand is granted, the stored
 * progress returns to 0 and the reward panel opens. The tests set the win count and the progress
 * before the win, because the win itself adds one to both. RunUntilButtons waits for the bar to
 * finish filling.
 */
#include "WinFixture.h"
#include "data/DataMagicWand.h"
#include "engine/ui/Label.h"
#include "screens/UIAlert.h"

namespace win_testing {
namespace {

using Gift = WinTest;

TEST_F(Gift, TheWinsAGiftTakesGrowWithTheWinsCounted) {
    struct Case {
        int winsCounted;  // with this win
        const char* shown;
    };
    // The values sit on both sides of each step: a gift takes 2 wins up to the 10th, 3 from the
    // 11th to the 25th, and 7 at the 26th.
    for (const Case& c :
         {Case{1, "1/2"}, Case{10, "1/2"}, Case{11, "1/3"}, Case{25, "1/3"}, Case{26, "1/7"}}) {
        DataStatistics::Instance()->dataSave.winTimesForGift = c.winsCounted - 1;
        DataStatistics::Instance()->SetGiftProgress(0);
        WinByTap();
        RunUntilButtons();
        EXPECT_EQ(gift().uiProgressNumber->text(), c.shown) << c.winsCounted << " wins";
        // The win screen must be left before the next pass can lay out its table.
        NewGame();
    }
}

TEST_F(Gift, AFullBarOpensTheBoxGrantsAWandAndStartsAgain) {
    // This win is the fifth, so a gift takes 2, and the progress of 1 grows to 2 of 2.
    DataStatistics::Instance()->dataSave.winTimesForGift = 4;
    DataStatistics::Instance()->SetGiftProgress(1);
    const int wands = DataMagicWand::Instance()->GetCount();
    Heard<> collected(DataMagicWand::AFTER_FETCH_MAGIC_WAND);

    WinByTap();
    EXPECT_FALSE(gift().gameObject().activeSelf()) << "the bar waits before it fills";
    RunUntilButtons();
    EXPECT_EQ(gift().uiProgressNumber->text(), "2/2");
    EXPECT_FLOAT_EQ(gift().curWidth, gift().totalWidth);
    // Progress and wand are already settled before the reward panel is collected, so the gift does
    // not depend on closing it.
    EXPECT_EQ(DataStatistics::Instance()->GetGiftProgress(), 0);
    EXPECT_EQ(DataMagicWand::Instance()->GetCount(), wands + 1);
    h.RunSeconds(1);
    EXPECT_TRUE(reward().IsShow());
    EXPECT_EQ(reward().uiNumber->text(), "+1");
    EXPECT_FALSE(reward().uiWatch->gameObject().activeSelf()) << "no video is ready";
    EXPECT_TRUE(gift().gameObject().Find("Box/Open")->activeSelf());
    h.Tap(win().uiNewGameBtn->gameObject().transform().position().xy());
    EXPECT_TRUE(win().IsShow()) << "the reward panel covers the buttons";

    // The back key collects the gift first; the win screen stays.
    h.Back();
    h.RunSeconds(0.5);
    EXPECT_FALSE(reward().IsShow());
    EXPECT_TRUE(win().IsShow());
    EXPECT_EQ(collected.calls.size(), 1u);
    EXPECT_TRUE(gift().uiCheck->activeSelf());
    EXPECT_TRUE(gift().gameObject().Find("Box/Closed")->activeSelf());

    NewGame();
    WinByTap();
    RunUntilButtons();
    // Progress went back to 0, so this sixth win gives 1 of 2 and half the bar's width.
    EXPECT_FLOAT_EQ(gift().startWidth, 0) << "the bar starts empty";
    EXPECT_FLOAT_EQ(gift().curWidth, gift().totalWidth / 2);
    EXPECT_EQ(gift().uiProgressNumber->text(), "1/2");
    EXPECT_EQ(DataStatistics::Instance()->GetGiftProgress(), 1);
    EXPECT_EQ(DataMagicWand::Instance()->GetCount(), wands + 1);
    h.RunSeconds(1);
    EXPECT_FALSE(reward().IsShow());
    EXPECT_FALSE(gift().uiCheck->activeSelf());
}

TEST_F(Gift, WatchingWithoutAVideoShowsTheNotReadyAlertAndKeepsThePanel) {
    DataStatistics::Instance()->SetGiftProgress(1);
    WinByTap();
    RunUntilButtons();
    h.RunSeconds(1);
    ASSERT_TRUE(reward().IsShow());
    // Read after the box has opened, so the gift's own wand is already included.
    const int wands = DataMagicWand::Instance()->GetCount();
    // Called directly because the watch button is hidden while no video is ready.
    reward().OnWatchClick();
    h.Step(2);
    EXPECT_TRUE(UIControl::uiControl->uiAlert->IsShow());
    EXPECT_TRUE(reward().IsShow());
    EXPECT_EQ(reward().uiNumber->text(), "+1");
    EXPECT_EQ(DataMagicWand::Instance()->GetCount(), wands);
}

}  // namespace
}  // namespace win_testing
