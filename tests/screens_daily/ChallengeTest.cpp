/*
 * Drives the seven-day screen and the scoreboard from one scripted week of scores. SetUp writes
 * that week straight into the ScoreStats singleton, and both screens read it from there, so a test
 * changes the data first and shows or refreshes a screen afterwards. Expected texts and markers
 * are then compared item by item. On looks at an object's own flag and works for a screen that
 * isn't open, while the inherited Shown also needs every parent to be active.
 */
#include <string>
#include <vector>

#include "DailyFixture.h"
#include "data/ScoreStats.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "screens/UIDaily2.h"
#include "screens/UIDaily2Item.h"
#include "screens/UIDaily3.h"
#include "screens/UIDaily3HistoryItem.h"
#include "screens/UIDaily3Item.h"

namespace daily_testing {
namespace {

// The seven-day window ending today, with wins on days 1, 3, 4 and 7 (3 and 4 tie for the best).
class Challenge : public DailyTest {
  protected:
    void SetUp() override {
        Settle();
        // A score of 0 stands for a day without a win, which the screens print as "--".
        const std::vector<int> scores{300, 0, 500, 500, 0, 0, 120};
        std::vector<ScoreData>& window = ScoreStats::Instance()->day7Status;
        window.clear();
        // Indexes 0 to 5 give 2025-12-26 to 2025-12-31 and index 6 gives 2026-1-1, the day the
        // fixture boots on, so the last entry is today.
        for (size_t i = 0; i < scores.size(); ++i)
            window.push_back({scores[i], 0, 0, i < 6 ? "2025-12-" + std::to_string(26 + i) : "2026-1-1"});
    }
    UIDaily3& sevenDay() { return *bar().ui7Day; }
    UIDaily2& scoreboard() { return *UIControl::uiControl->uiDaily2[0]; }
    // Set to show, whichever tab is in front.
    static bool On(const engine::GameObject* object) { return object && object->activeSelf(); }
    // The extra second lets the opening finish before a test reads the items.
    void Show(UIDialog& dialog) {
        dialog.Show(true);
        h.RunSeconds(1);
    }
};

TEST_F(Challenge, TheSevenDayScreenMarksTheWonDaysAndTheFirstBestInItsHistory) {
    Show(sevenDay());
    const std::vector<bool> done{true, false, true, true, false, false, true};
    ASSERT_EQ(sevenDay().dailyItemList.size(), done.size());
    for (size_t i = 0; i < done.size(); ++i) {
        SCOPED_TRACE(i);
        const UIDaily3Item& item = *sevenDay().dailyItemList[i];
        EXPECT_EQ(On(item.uiDoneGo), done[i]);
        EXPECT_EQ(item.uiDayLabel->text(), std::to_string(i + 1));
        const UIDaily3HistoryItem& row = *sevenDay().dailyHistoryItemList[i];
        // The history prints the score itself for a won day, so row 0 reads "300" and row 1 reads
        // "--".
        EXPECT_EQ(row.uiScore->text(),
                  done[i] ? std::to_string(ScoreStats::Instance()->day7Status[i].score) : "--");
        // Days 3 and 4 both hold 500, and just index 2 may carry the best mark: a tie goes to the
        // earlier day.
        EXPECT_EQ(On(row.uiBestGo), i == 2);
        EXPECT_EQ(On(row.uiBGGo), i % 2 == 1);
    }
}

TEST_F(Challenge, AWonDayOfTheWindowTurnsDoneOverTheSevenDayScreen) {
    // Index 4 is day 5, unsolved until now. The score goes in before the animation starts because
    // 900 has to beat the 500 of index 2 for the best mark to move.
    ScoreStats::Instance()->day7Status[4].score = 900;
    sevenDay().ShowUIDailyWinCrownAni(4);
    // Two frames in, the animation is running but the day must not look done yet; the mark appears
    // only later in the animation.
    h.Step(2);
    EXPECT_FALSE(On(sevenDay().dailyItemList[4]->uiDoneGo));
    h.RunSeconds(1.7);
    EXPECT_TRUE(On(sevenDay().dailyItemList[4]->uiDoneGo));
    EXPECT_TRUE(On(sevenDay().dailyHistoryItemList[4]->uiBestGo)) << "the new best";
    EXPECT_FALSE(On(sevenDay().dailyHistoryItemList[2]->uiBestGo));
}

TEST_F(Challenge, TheScoreboardRanksTodaysWinsAndTheWindowsDays) {
    ScoreStats& scores = *ScoreStats::Instance();
    // The wins are entered out of order, so the list below proves sorting and not insertion order.
    // The third argument is the time in seconds.
    scores.SetTodayScore(200, 90, 300);
    scores.SetTodayScore(700, 120, 260);
    scores.SetTodayScore(400, 80, 150);
    Show(scoreboard());
    const std::vector<std::string> today{"700", "400", "200", "--", "--"};
    ASSERT_EQ(scoreboard().todayItemList.size(), today.size());
    for (size_t i = 0; i < today.size(); ++i) {
        EXPECT_EQ(scoreboard().todayItemList[i]->uiScore->text(), today[i]) << i;
        EXPECT_EQ(Shown(scoreboard().todayItemList[i]->uiBestGo), i == 0) << i;
    }
    // Today's best of 700 takes the place of the 120 from SetUp, so the window 300, 0, 500, 500,
    // 0, 0, 700 sorts to this list with the zeros last.
    const std::vector<std::string> window{"700", "500", "500", "300", "--"};
    for (size_t i = 0; i < window.size(); ++i)
        EXPECT_EQ(scoreboard().day7ItemList[i]->uiScore->text(), window[i]);

    EXPECT_TRUE(scoreboard().uiCrown01->isOn());
    EXPECT_TRUE(scoreboard().uiCrown03->isOn());
    EXPECT_TRUE(scoreboard().uiCrown07->isOn());
    EXPECT_FALSE(scoreboard().uiDay7Toggle[1]->isOn());
    EXPECT_FALSE(Shown(scoreboard().uiDay7Toggle[6])) << "today's win is the best: its marker shows instead";
    EXPECT_TRUE(Shown(scoreboard().uiDay7Record[6]));
    // Index 2 holds 500, the best before today's 700, so its record marker has to stay hidden.
    EXPECT_FALSE(Shown(scoreboard().uiDay7Record[2]));

    EXPECT_FALSE(Shown(scoreboard().uiTodayTipGo));
    scoreboard().OnTipBGPress(nullptr, true);
    EXPECT_TRUE(Shown(scoreboard().uiTodayTipGo));
    EXPECT_EQ(scoreboard().uiTodayTipScore->text(), "700");
    // The tip mixes wins: 150 seconds comes from the 400 win, while the score of 700 and the 120
    // moves belong to another one.
    EXPECT_EQ(scoreboard().uiTodayTipTime->text(), "02:30") << "the shortest time";
    EXPECT_EQ(scoreboard().uiTodayTipMoves->text(), "120");
    EXPECT_EQ(scoreboard().uiTodayTipDate->text(), "2026-1-1");
}

TEST_F(Challenge, TheScoreboardsTabsShowOneListAtATime) {
    Show(scoreboard());
    EXPECT_TRUE(Shown(scoreboard().todayGo));
    EXPECT_FALSE(Shown(scoreboard().day7Go));
    // Goes through a real tap at the toggle's position, so the toggle has to be reachable on
    // screen as well as wired to the lists.
    Tap(scoreboard().uiTabToggle[1]->gameObject());
    EXPECT_FALSE(Shown(scoreboard().todayGo));
    EXPECT_TRUE(Shown(scoreboard().day7Go));
}

}  // namespace
}  // namespace daily_testing
