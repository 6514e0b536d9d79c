/*
 * Checks the score history: the wins listed for the current date, the seven-day window of best
 * scores, and what is kept of the stored list. Wins go in through SetTodayScore and are read back
 * through the getters. The date comes from the harness clock, so a test reaches another day by
 * moving that clock and rebooting, then works on the newly fetched instance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameHarness.h"
#include "data/GameSaveData.h"
#include "data/ScoreStats.h"

using testing_support::GameHarness;

namespace {
std::vector<int> Scores(const std::vector<ScoreData>& list) {
    std::vector<int> scores;
    for (const ScoreData& d : list) scores.push_back(d.score);
    return scores;
}

std::vector<std::string> Dates(const std::vector<ScoreData>& list) {
    std::vector<std::string> dates;
    for (const ScoreData& d : list) dates.push_back(d.date);
    return dates;
}

class ScoreStatsTest : public ::testing::Test {
  protected:
    // The next day's start of the game on the same data.
    ScoreStats& NextDay() {
        // The clock moves before the reboot, so the new start already sees the later date.
        h.clock().AdvanceDays(1);
        h.Reboot();
        return *ScoreStats::Instance();
    }

    GameHarness h;
};
}  // namespace

TEST_F(ScoreStatsTest, AFreshWindowStartsToday) {
    ScoreStats& stats = *ScoreStats::Instance();
    EXPECT_EQ(ScoreStats::Today(), "2026-1-1");
    EXPECT_EQ(Dates(stats.Get7DaysStatus()),
              (std::vector<std::string>{"2026-1-1", "2026-1-2", "2026-1-3", "2026-1-4", "2026-1-5",
                                        "2026-1-6", "2026-1-7"}));
    EXPECT_TRUE(stats.GetTodayTopScore().empty());
    // A day without a win still yields a record, with score 0, so the pointer can be read.
    EXPECT_EQ(stats.GetTodayHighScore()->score, 0);
}

TEST_F(ScoreStatsTest, TodaysWinsComeHighestFirstAndOnlyTodays) {
    ScoreStats::Instance()->SetTodayScore(300, 120, 200);
    ScoreStats& stats = NextDay();
    stats.SetTodayScore(500, 100, 180);
    stats.SetTodayScore(800, 90, 150);
    stats.SetTodayScore(200, 140, 300);
    EXPECT_EQ(Scores(stats.GetTodayTopScore()), (std::vector<int>{800, 500, 200}));
    EXPECT_EQ(stats.GetTodayTopScore().front().moves, 90);
    EXPECT_EQ(stats.GetTodayHighScore()->score, 800);
    // Slots stay in date order and hold the best score of each day: 300 for the first, 800 out of
    // 500, 800 and 200 for the second.
    EXPECT_EQ(Scores(stats.Get7DaysStatus()), (std::vector<int>{300, 800, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Scores(stats.Get7DaysTopScore()), (std::vector<int>{800, 300, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stats.scoreDataList.size(), 3u) << "yesterday's win is dropped when today's are written";
}

TEST_F(ScoreStatsTest, ADayWithoutAWinStartsANewWindowOnTheNextStart) {
    ScoreStats::Instance()->SetTodayScore(300, 120, 200);
    ScoreStats& secondDay = NextDay();
    EXPECT_EQ(secondDay.Get7DaysStatus().front().score, 300);
    EXPECT_EQ(secondDay.scoreDataList.size(), 1u);

    // The second day ended without a win, so this start drops the window and the first day's win
    // with it. One day earlier the window survived, because the day before had a win.
    ScoreStats& thirdDay = NextDay();
    EXPECT_TRUE(h.LogContains("ScoreStats found = False, miss = True"));
    EXPECT_EQ(thirdDay.Get7DaysStatus().front().date, "2026-1-3");
    EXPECT_EQ(Scores(thirdDay.Get7DaysStatus()), std::vector<int>(7, 0));
    EXPECT_TRUE(thirdDay.scoreDataList.empty());
}

TEST_F(ScoreStatsTest, AWinKeepsOfTheListOnlyTodaysBestWinsAndItsFastest) {
    // The 50-point win is the fastest at 20 seconds, which is why it outlives better scores below.
    std::vector<ScoreData> stored{{900, 80, 300, "2026-1-1"}, {50, 70, 20, "2026-1-1"}};
    for (int i = 0; i < 500; ++i) stored.push_back({100 + i, 90, 200, "2025-12-31"});
    std::vector<ScoreData> window;
    // A window that covers today is stored too, so the start keeps it and the list.
    for (int day = 1; day <= 7; ++day) window.push_back({0, 0, 0, "2026-1-" + std::to_string(day)});
    GameSaveData::Instance()->Save("day7Status", window);
    GameSaveData::Instance()->Save("scoreDataList", stored);
    h.Reboot();
    ScoreStats& stats = *ScoreStats::Instance();
    EXPECT_EQ(stats.scoreDataList.size(), 502u) << "a list stored by an older version reads whole";
    EXPECT_EQ(Scores(stats.GetTodayTopScore()), (std::vector<int>{900, 50}));

    // Today then has twelve wins. The ten best run from 1000 down to 200, the 50 stays as the
    // fastest, and only the 100 is dropped.
    for (int score = 100; score <= 1000; score += 100) stats.SetTodayScore(score, 90, 200);
    EXPECT_EQ(Scores(stats.GetTodayTopScore()),
              (std::vector<int>{1000, 900, 900, 800, 700, 600, 500, 400, 300, 200, 50}))
        << "the ten best and the fastest";
    EXPECT_EQ(stats.scoreDataList.size(), ScoreStats::TODAY_WINS_KEPT + 1);
    EXPECT_EQ(GameSaveData::Instance()->Load<std::vector<ScoreData>>("scoreDataList")->size(),
              ScoreStats::TODAY_WINS_KEPT + 1);
}
