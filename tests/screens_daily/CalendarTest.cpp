/*
 * Plays the daily calendar on a controlled clock: which days can be tapped, what they offer, and
 * how crowns, medals and paging follow the stored scores. A typical test sets the date, writes
 * scores to the store, opens the calendar, taps cells or buttons and reads the widgets. Scores are
 * mostly written while the calendar is closed, so that opening it has to show them. The clock, the
 * store, the list of deals and the game are shared by all steps of a test, so tests with a table
 * of cases close the calendar and reset what they changed between rows.
 */
#include <memory>
#include <string>
#include <vector>

#include "DailyFixture.h"
#include "FakeAd.h"
#include "ReadyAds.h"
#include "data/GameSaveData.h"
#include "data/NtpClient.h"
#include "engine/ui/Label.h"
#include "kit/AdSdk.h"
#include "screens/UIAlert.h"
#include "screens/UIDaily30GetCrown.h"
#include "screens/UIDaily30GetMedal.h"
#include "screens/UIDailyInfo.h"
#include "services/MessageDefine.h"
#include "table/SolvableData.h"

namespace daily_testing {
namespace {

class Calendar : public DailyTest {
  protected:
    void SetUp() override {
        Settle();
        // Each test starts from this date, so later AdvanceDays calls count from January 10th, not
        // from the 1st.
        h.clock().AdvanceDays(9);  // 2026-01-10
    }
    // Counts the draws of the last rendered frame whose name contains the given text, so it tells
    // what reached the screen rather than which objects are active. A short text also matches
    // longer names.
    int Drawn(const std::string& sprite) {
        int count = 0;
        for (const auto& record : h.platform().headlessRenderer().lastFrame())
            if (record.name.find(sprite) != std::string::npos) ++count;
        return count;
    }
    // Compares addresses, so it is true only for the very cell the calendar holds as selected.
    bool Selected(int day) { return daily().selectedDate == &CellOf(day); }
    // A deal fixes the columns; the stock is shuffled afresh.
    std::vector<std::string> Columns() {
        std::vector<std::string> columns;
        for (CardAnchor* column : game().cardAnchorList) columns.push_back(column->ToJsonString());
        return columns;
    }
};

TEST_F(Calendar, TodayIsNewUntilSolvedThenCrownedAndLaterDaysRefuseATap) {
    Open();
    EXPECT_TRUE(Shown(CellOf(10).uiNewTipGo));
    EXPECT_TRUE(Selected(10));
    EXPECT_EQ(Drawn("crown_platinum"), 0);
    Tap(CellOf(11).gameObject());
    EXPECT_TRUE(Selected(10)) << "a later day takes no tap";
    EXPECT_FALSE(Shown(CellOf(11).uiBefore));
    Tap(CellOf(9).gameObject());
    EXPECT_TRUE(Selected(9));
    Close();

    // Two different scores separate the crowns: 300 is the month's best and earns platinum, 200
    // earns the plain crown. With the 10th now solved, the selection falls back to the 9th.
    store().SetTodayScore(2026, 1, 10, 300);
    store().SetTodayScore(2026, 1, 4, 200);
    Open();
    EXPECT_FALSE(Shown(CellOf(10).uiNewTipGo));
    EXPECT_TRUE(CellOf(10).IsShowPlatinumCrown());
    EXPECT_TRUE(CellOf(4).IsShowCrown());
    EXPECT_FALSE(Shown(CellOf(4).uiNumber));
    EXPECT_EQ(Drawn("crown_platinum"), 1) << "drawn once, on the best day";
    EXPECT_TRUE(Selected(9)) << "the latest unsolved day";
}

TEST_F(Calendar, ThePickedDayOffersPlayUnlockOrReplay) {
    store().SetTodayScore(2026, 1, 3, 120);
    Open();
    struct Case {
        int day;
        bool play, unlock, replay;
        const char* state;
    };
    // The 10th is today and free to play, the 5th is past and unsolved so it must be unlocked, and
    // the 3rd has a score and can only be replayed. Exactly one button shows for each.
    const Case cases[] = {{10, true, false, false, "Unsolved"},
                          {5, false, true, false, "Unsolved"},
                          {3, false, false, true, "Solved"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        Tap(CellOf(c.day).gameObject());
        EXPECT_EQ(Shown(daily().uiPlayButton), c.play);
        EXPECT_EQ(Shown(daily().uiUnlockPlayButton), c.unlock);
        EXPECT_EQ(Shown(daily().uiReplayButton), c.replay);
        EXPECT_NE(daily().uiDayState->text().find(c.state), std::string::npos) << daily().uiDayState->text();
        EXPECT_EQ(daily().uiDayTitle->text(), "January " + std::to_string(c.day));
    }
}

TEST_F(Calendar, MedalsFollowTheSolvedDaysOfTheMonth) {
    h.clock().AdvanceDays(31);  // February: January lies wholly in the past
    struct Case {
        int solved;
        std::vector<bool> bar;
        int top;  // -1: none
    };
    // The medals come at 10, 20 and 31 solved days. 9 lies just below the first, and 31 is the
    // whole of January.
    const Case cases[] = {{9, {false, false, false}, -1},
                          {10, {true, false, false}, 0},
                          {20, {true, true, false}, 1},
                          {31, {true, true, true}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solved);
        // Writes the whole month in each case, with 0 for an unsolved day, so no score from the
        // previous case is left over.
        for (int day = 1; day <= 31; ++day) store().SetTodayScore(2026, 1, day, day <= c.solved ? 100 : 0);
        Open();
        daily().OnPrvBtn();
        h.Step(2);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(daily().uiMedalBarIcon[i]), c.bar[i]) << i;
            // The bar shows every medal earned, the top only the highest. At 20 days bar icons 0
            // and 1 show but only top icon 1; a top of -1 equals no index, so none may show.
            EXPECT_EQ(Shown(daily().uiMedalTopIcon[i]), int(i) == c.top) << i;
        }
        EXPECT_EQ(daily().uiAllWinTimes->text(), "All time: " + std::to_string(store().allTimeCrown));
        Close();
    }
}

TEST_F(Calendar, AMedalTipCountsNoFurtherThanItsGoal) {
    // Moves today past the 12th, so that all twelve solved days lie in the past.
    h.clock().AdvanceDays(10);  // 2026-01-20
    for (int day = 1; day <= 12; ++day) store().SetTodayScore(2026, 1, day, 50);
    Open();
    struct Case {
        int medal;
        const char* progress;
        const char* state;
    };
    // Twelve solved days against goals of 10, 20 and 31: the first is capped at "10 / 10", the
    // others show the real count. The colour in the status text tells a reached goal from an open
    // one.
    const Case cases[] = {{0, "10 / 10", "#17b146"}, {1, "12 / 20", "#ff001e"}, {2, "12 / 31", "#ff001e"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medal);
        daily().OnMedalTipClick(c.medal);
        h.Step(2);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(daily().uiMedalTipBox[size_t(i)]), i == c.medal);
        EXPECT_EQ(daily().uiMedalTipBoxProgress[size_t(c.medal)]->text(), c.progress);
        EXPECT_NE(daily().uiMedalTipBoxStatus[size_t(c.medal)]->text().find(c.state), std::string::npos);
    }
    // The last case leaves tip 2 open, which is why that one is checked after the tap.
    h.Tap({0, 0});
    h.Step(2);
    EXPECT_FALSE(Shown(daily().uiMedalTipBox[2])) << "a tap anywhere hides the tip";
}

TEST_F(Calendar, PagingReachesOnlyThisMonthAndTheOneBefore) {
    // The first of January makes the step back cross into another year, so both showingYear and
    // showingMonth must change.
    h.clock().AdvanceDays(-9);  // 2026-01-01
    Open();
    EXPECT_EQ(daily().uiTitle->text(), "January");
    EXPECT_FALSE(Shown(daily().uiPageButtonNext));
    Tap(daily().uiPageButtonPrv);
    EXPECT_EQ(store().showingYear, 2025);
    EXPECT_EQ(store().showingMonth, 12);
    EXPECT_EQ(daily().uiTitle->text(), "December");
    EXPECT_FALSE(Shown(daily().uiPageButtonPrv));
    EXPECT_TRUE(Shown(daily().uiUnlockPlayButton)) << "December 31st, past and unsolved";
    Close();
    Open();
    EXPECT_EQ(daily().uiTitle->text(), "December") << "the month shown is kept";
    Tap(daily().uiPageButtonNext);
    EXPECT_EQ(store().showingMonth, 1);
}

TEST_F(Calendar, DamagedOrUnreachableRecordsShowWhatTheStoreHolds) {
    // One score in third place of 31, so a readable December shows exactly one crown, on the 3rd.
    const char* kThirdSolved = "[0,0,300,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";
    struct Case {
        const char* name;
        const char* december;  // the stored month before this one
        int showingYear, showingMonth;
        int crownedDecemberDays;
    };
    // The first three rows damage the stored month and expect no crown at all. The last two keep
    // it readable but ask for a month that paging cannot reach, so the calendar must fall back to
    // January and still find December's crown.
    const Case cases[] = {
        {"a month list cut short", "[0,300,", 0, 0, 0},
        {"a month list of text", "[\"a\",\"b\"]", 0, 0, 0},
        {"a month list of 40 days",
         "[5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5]", 0, 0, 0},
        {"a shown month far in the future", kThirdSolved, 2031, 7, 1},
        {"a shown month far in the past", kThirdSolved, 1601, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSaveData::Instance()->Save("2025_12", std::string(c.december));
        // Drops the copy held in memory, so the store has to read the text just saved instead of
        // the list from an earlier case.
        store().cachedScores.erase("2025_12");
        store().showingYear = c.showingYear;
        store().showingMonth = c.showingMonth;
        Open();
        EXPECT_EQ(store().showingMonth, 1) << "this month";
        Tap(daily().uiPageButtonPrv);
        int crowned = 0;
        for (int day = 1; day <= 31; ++day)
            crowned += CellOf(day).IsShowCrown() || CellOf(day).IsShowPlatinumCrown();
        EXPECT_EQ(crowned, c.crownedDecemberDays);
        Close();
    }
}

TEST_F(Calendar, LaterDaysAndScoresAfterTodayStayLockedWhenTheClockIsSetBack) {
    store().SetTodayScore(2026, 1, 10, 400);
    Open();
    EXPECT_TRUE(CellOf(10).IsShowPlatinumCrown());
    Close();
    // Twelve hours and one minute back is enough to change the date, which turns the solved 10th
    // into a later day.
    h.clock().Advance(-12 * 3600 - 60);  // 2026-01-09 23:59
    Open();
    EXPECT_FALSE(CellOf(10).clickable);
    EXPECT_FALSE(CellOf(10).IsShowPlatinumCrown()) << "not shown after today";
    EXPECT_TRUE(Shown(CellOf(9).uiNewTipGo));
    EXPECT_TRUE(Selected(9));
    EXPECT_TRUE(h.LogContains("scores of days 10 after today are not shown"));
}

TEST_F(Calendar, ReplayingASolvedDayDealsThatDaysDeal) {
    game().StartDailyGame({2026, 1, 5});
    Settle();
    // Keeps the columns of the day's deal as the reference for the replay at the end.
    const std::vector<std::string> deal = Columns();
    store().SetTodayScore(2026, 1, 5, 300);
    game().StartNewGame();
    Settle();
    // The board in between must differ, or the final comparison could pass without the replay
    // having dealt anything.
    ASSERT_NE(Columns(), deal);

    Open();
    Tap(CellOf(5).gameObject());
    Tap(daily().uiReplayButton);
    ASSERT_TRUE(h.RunUntil([this] { return !daily().IsShow(); }));
    Settle();
    EXPECT_EQ(game().gameType, GameControl::GameType::daily);
    EXPECT_EQ(game().gameDateTime, (engine::DateTime{2026, 1, 5}));
    EXPECT_EQ(Columns(), deal);
}

TEST_F(Calendar, ADayWithoutAReadableDealIsRefusedWithAMessage) {
    // A reference to the game's own list, so assigning to it in the loop changes what the next tap
    // can deal.
    std::vector<std::string>& lines = SolvableData::Instance()->dailyRoundList;
    // Copied before the loop overwrites the list. at() throws if the list has fewer than two
    // lines.
    const std::string valid = lines.at(1);
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool dealt;
    };
    // The case that deals comes last, so gameType has not yet become daily when the refusals are
    // checked. Its two lines are the same valid deal, so it does not matter which one the 7th
    // wraps to.
    const Case cases[] = {{"no daily deals", {}, false},
                          {"a bad line", {"x", "not a deal", "x"}, false},
                          {"too few lines: the day wraps around", {valid, valid}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines = c.lines;
        Open();
        Tap(CellOf(7).gameObject());
        Tap(daily().uiUnlockPlayButton);
        h.RunSeconds(1);
        // A refusal leaves the calendar open under the message; a deal closes the calendar and
        // shows no message.
        EXPECT_EQ(daily().IsShow(), !c.dealt);
        EXPECT_EQ(UIControl::uiControl->uiAlert->IsShow(), !c.dealt);
        EXPECT_EQ(game().gameType == GameControl::GameType::daily, c.dealt);
        UIControl::uiControl->uiAlert->Close(false);
        // After a deal the calendar is already closed, so it is closed here only if it still
        // shows.
        if (daily().IsShow()) Close();
        Settle();
    }
}

TEST_F(Calendar, APastDayUnlocksAfterAVideoOrAtOnceWhenNoneIsReady) {
    VantorSDK::AdSdk& ads = *VantorSDK::AdSdk::Instance();
    testing_support::ReadyAdConfig();
    auto owned = std::make_unique<testing_support::FakeAd>();
    owned->priorityVideo = 1;
    // Taken before ownership moves to the ad list: moving the unique_ptr does not move the object,
    // so the test can still steer it.
    testing_support::FakeAd& source = *owned;
    ads.SetAdList(std::move(owned));
    // Passes the fake's events on to the SDK, so the finish reported below arrives there like that
    // of a real source.
    source.eventCallback = [&ads](VantorSDK::AdBase* ad, VantorSDK::AdEvent e) { ads.OnAdEvent(ad, e); };
    struct Case {
        const char* name;
        bool videoReady;
    };
    for (const Case& c : {Case{"no video", false}, Case{"a video", true}}) {
        SCOPED_TRACE(c.name);
        source.video = c.videoReady;
        Open();
        Tap(CellOf(6).gameObject());
        Tap(daily().uiUnlockPlayButton);
        if (c.videoReady) {
            // Thirty steps without a finish event must change nothing: the unlock waits for the
            // end of the video, not for its start.
            h.Step(30);
            EXPECT_TRUE(daily().IsShow()) << "the video plays first";
            EXPECT_FALSE(game().laying());
            source.Report(VantorSDK::AdEvent::rewardvideo_finished);
        } else {
            EXPECT_TRUE(h.LogContains("kelvry: no rewardedVideo!"));
        }
        ASSERT_TRUE(h.RunUntil([this] { return !daily().IsShow(); }));
        Settle();
        EXPECT_EQ(game().gameDateTime, (engine::DateTime{2026, 1, 6}));
        // Replaces the board of the 6th, so the second case does not start from the game it is
        // meant to deal.
        game().StartNewGame();
        Settle();
    }
}

TEST_F(Calendar, AWinsCrownAndMedalPlayOverTheCalendar) {
    store().SetTodayScore(2026, 1, 10, 900);
    store().SetTodayScore(2026, 1, 8, 100);
    // The scores are stored before the message goes out. The test does not open the calendar
    // itself; the message has to bring it up with the overlay.
    engine::Messenger::Broadcast(MessageDefine::SHOW_DAILY_WIN_CROWN_ANI, engine::DateTime{2026, 1, 10},
                                 true);
    ASSERT_TRUE(h.RunUntil([this] { return Shown(&daily().uiGetCrown->gameObject()); }));
    EXPECT_FALSE(CellOf(10).IsShowPlatinumCrown()) << "the crown waits for the overlay";
    // The overlay is gone 3.2 seconds after it appeared, and the platinum crown then stands on its
    // day. The whole sequence is over 1.2 seconds later, 4.4 in all, and the plain crown of the
    // 8th shows too.
    h.RunSeconds(3.2);
    EXPECT_FALSE(Shown(&daily().uiGetCrown->gameObject()));
    EXPECT_TRUE(CellOf(10).IsShowPlatinumCrown());
    h.RunSeconds(1.2);
    EXPECT_FALSE(daily().IsPlayingWinAni());
    EXPECT_TRUE(CellOf(8).IsShowCrown());
    Close();

    // The message carries the number of solved days, not a medal index: 20 must show the middle
    // medal, index 1.
    engine::Messenger::Broadcast(MessageDefine::SHOW_DAILY_WIN_MEDAL_ANI, 20);
    ASSERT_TRUE(h.RunUntil([this] { return Shown(&daily().uiGetMedal->gameObject()); }));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Shown(daily().uiGetMedal->uiMedals[i]), i == 1);
}

TEST_F(Calendar, TheExplanationPagesWrapAndContinueEndsOnTheFirst) {
    Open();
    UIDailyInfo& info = *daily().uiDailyInfo;
    Tap(daily().uiInfoButton);
    ASSERT_TRUE(h.RunUntil([&info] { return info.IsShow(); }));
    const int last = int(info.uiPageList.size()) - 1;
    // At least two pages are needed, as with one page the wrap would end where it began.
    ASSERT_GT(last, 0);
    // With three pages, going back from 0 lands on 2, and going forward from there returns to 0.
    info.OnPrevPage();
    EXPECT_EQ(info.pageIndex, last);
    EXPECT_TRUE(Shown(info.uiPageList[size_t(last)]));
    EXPECT_FALSE(Shown(info.uiPageList[0]));
    info.OnNextPage();
    EXPECT_EQ(info.pageIndex, 0);
    // Goes to the last page first, so that the index 0 checked after closing comes from
    // OnContinue() and not from the step before.
    info.OnPrevPage();
    info.OnContinue();
    ASSERT_TRUE(h.RunUntil([&info] { return !info.IsShow(); }));
    EXPECT_EQ(info.pageIndex, 0);
    EXPECT_TRUE(daily().IsShow());
}

}  // namespace
}  // namespace daily_testing
