/*
 * Checks the daily game's month lists and the crown total. SetTodayScore writes a day's score into
 * its month's record and adds a crown the first time that day is solved. The tests compare the
 * stored JSON as well as the getters, then load it again after a reboot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameHarness.h"
#include "data/DataDaily.h"
#include "data/GameSaveData.h"
#include "engine/Records.h"

using testing_support::GameHarness;

namespace {
// The stored text of a month list holding the given scores from day 1 on, zeros after.
std::string MonthText(std::vector<int> scores) {
    scores.resize(DataDaily::DAYS_IN_LIST, 0);
    return engine::RecordToText(scores);
}

class DataDailyTest : public ::testing::Test {
  protected:
    // The harness must stay declared before the reference, since members are initialised in this
    // order and Instance() needs a running harness.
    GameHarness h;
    DataDaily& daily = *DataDaily::Instance();
};
}  // namespace

TEST_F(DataDailyTest, ADayEarnsOneCrownAndKeepsItsLatestScore) {
    EXPECT_EQ(GameSaveData::Instance()->Load("allTimeCrown"), "0");
    daily.SetTodayScore(2026, 1, 2, 900);
    // Only a strictly higher score is a top score: with 900 stored, 900 is not and 901 is.
    EXPECT_FALSE(daily.TopScoreInMonth(2026, 1, 900));
    EXPECT_TRUE(daily.TopScoreInMonth(2026, 1, 901));
    // Day 2 is scored again: 400 replaces the better 900 and brings no second crown, so days 2 and
    // 3 make two.
    daily.SetTodayScore(2026, 1, 2, 400);
    daily.SetTodayScore(2026, 1, 3, 650);
    EXPECT_EQ(daily.allTimeCrown, 2);
    EXPECT_EQ(daily.GetScore(2026, 1, 2), 400);
    EXPECT_TRUE(daily.Solved(2026, 1, 3));
    EXPECT_FALSE(daily.Solved(2026, 1, 4));
    EXPECT_EQ(GameSaveData::Instance()->Load("2026_1"), MonthText({0, 400, 650}));
    EXPECT_TRUE(h.LogContains("Save monthDataName = 2026_1, jStr = " + MonthText({0, 400, 650})));

    h.Reboot();
    DataDaily& reloaded = *DataDaily::Instance();
    EXPECT_EQ(reloaded.allTimeCrown, 2);
    EXPECT_EQ(reloaded.GetCompleteCount(2026, 1), 2);
}

TEST_F(DataDailyTest, AMonthNeverOpenedIsStoredAsThirtyOneZerosEvenInFebruary) {
    // False means that nothing was stored for the month, yet the call leaves a list of zeros
    // behind.
    EXPECT_FALSE(daily.CacheMonthData(2026, 2));
    EXPECT_EQ(daily.GetCompleteCount(2026, 2), 0);
    EXPECT_EQ(GameSaveData::Instance()->Load("2026_2"), MonthText({}));
    daily.SetTodayScore(2026, 2, 28, 300);
    // February has no day 30, but its list has a slot for it, which reads 0.
    EXPECT_EQ(daily.GetScore(2026, 2, 30), 0);
    // Day 28 sits at index 27, after 27 zeros.
    std::vector<int> stored(27, 0);
    stored.push_back(300);
    EXPECT_EQ(GameSaveData::Instance()->Load("2026_2"), MonthText(stored));
    EXPECT_EQ(DataDaily::GetKeyName(2024, 11), "2024_11");
}
