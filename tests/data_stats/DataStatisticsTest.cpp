/*
 * Exercises the player's career record: creation, migration from older versions, difficulty
 * points, day streaks and daily video counters. A test either starts on an empty save or stores a
 * record first and lets Instance() load it. Results are read from the live store and, through
 * Stored(), from the saved text, which shows that changes were written. Loops reboot the harness
 * after each case so that the next Instance() loads again. The streak tests set todayTimestamp
 * directly instead of moving the clock.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "data/DataStatistics.h"
#include "data/GameSaveData.h"
#include "data/TotalStats.h"
#include "engine/Records.h"

using testing_support::GameHarness;
using Save = DataStatistics::DataStatisticsSave;

namespace {
constexpr int kDay = 86400;
constexpr int kStart = 1767268800;  // the harness clock's start, 2026-01-01 12:00 UTC
constexpr int kToday = 1767225600;  // its local midnight (UTC zone)

class DataStatisticsTest : public ::testing::Test {
  protected:
    // The store created over the given stored record.
    DataStatistics& LoadedFrom(const Save& stored) { return LoadedFromText(engine::RecordToText(stored)); }
    DataStatistics& LoadedFromText(const std::string& text) {
        // The save has to come before Instance(), because the record is read when the store is
        // created.
        GameSaveData::Instance()->Save("DataStatistics", text);
        return *DataStatistics::Instance();
    }
    // A store whose player is past the protection games, at the given points.
    DataStatistics& Experienced(int difficultyPoint) {
        Save stored = Save::New(kStart);
        // Protection covers the first three games, so with ten played GetDifficultyPoint returns
        // the real points and not -1.
        stored.playtimes = 10;
        stored.difficultyPoint = difficultyPoint;
        return LoadedFrom(stored);
    }
    // Reads the saved copy, not the live one. A record must already be stored, since the result is
    // dereferenced unchecked.
    Save Stored() { return *GameSaveData::Instance()->Load<Save>("DataStatistics"); }
    // Lifetime wins stored before either store loads.
    void StoreWins(int draw1Won, int draw3Won) {
        // One object serves both modes; only gameWon differs between the two saves.
        TotalStats::Stats s;
        s.gameWon = draw1Won;
        GameSaveData::Instance()->Save("draw1ModelStats", s);
        s.gameWon = draw3Won;
        GameSaveData::Instance()->Save("draw3ModelStats", s);
    }

    GameHarness h;
};
}  // namespace

TEST_F(DataStatisticsTest, FirstStartMakesAndStoresANewRecord) {
    DataStatistics& ds = *DataStatistics::Instance();
    Save stored = Stored();
    EXPECT_EQ(stored.version, 3);
    EXPECT_EQ(stored.firstLoginTime, kStart);
    EXPECT_EQ(stored.lastPlayRoundId, -1);
    // The day is kept as its midnight, while firstLoginTime above keeps the exact second.
    EXPECT_EQ(ds.todayTimestamp, kToday);
    EXPECT_EQ(ds.dataSave.lastLoginTimestamp, kToday);
    // A protected player reports -1, whatever points the record holds.
    EXPECT_EQ(ds.GetDifficultyPoint(), -1);
    EXPECT_EQ(ds.GetCurrentLevelId(), "1");
    EXPECT_EQ(ds.GetPlayDay(), 1);
    EXPECT_TRUE(ds.IsNewPlayer());
}

TEST_F(DataStatisticsTest, PlayDayCountsWholeDaysSinceTheFirstStart) {
    DataStatistics& ds = *DataStatistics::Instance();
    h.clock().Advance(kDay - 1);
    EXPECT_EQ(ds.GetPlayDay(), 1);
    // Both advances add up to exactly two days, which gives 2. Less than one whole day still reads
    // 1, so the count has a floor of 1 and does not add the current day.
    h.clock().Advance(kDay + 1);
    EXPECT_EQ(ds.GetPlayDay(), 2);
    EXPECT_TRUE(h.LogContains("========== GetPlayDay di "));
}

TEST_F(DataStatisticsTest, ProtectedPlayerKeepsItsPoints) {
    DataStatistics& ds = *DataStatistics::Instance();
    for (int game = 0; game < 3; ++game) {
        // StartGame comes first because the number of games started decides whether the update
        // counts. Games 1 to 3 leave the points at 0; the fourth adds DP_UP, 20.
        ds.StartGame();
        ds.UpdateDifficultyPoint(ds.DP_UP);
    }
    EXPECT_EQ(ds.dataSave.difficultyPoint, 0);
    EXPECT_EQ(ds.GetDifficultyPoint(), -1);
    ds.StartGame();
    ds.UpdateDifficultyPoint(ds.DP_UP);
    EXPECT_EQ(ds.GetDifficultyPoint(), 20);
}

TEST_F(DataStatisticsTest, DifficultyPointsStayWithinBounds) {
    struct Case {
        int start, step, times, end;
    };
    // Points are held between 0 and 200: 190 + 20 stops at 200 and stays there for the other three
    // steps, 40 - 60 stops at 0, and 100 + 60 = 160 passes unchanged.
    for (Case c : {Case{190, 20, 4, 200}, Case{40, -60, 1, 0}, Case{100, 60, 1, 160}, Case{0, -60, 2, 0}}) {
        DataStatistics& ds = Experienced(c.start);
        for (int i = 0; i < c.times; ++i) ds.UpdateDifficultyPoint(c.step);
        EXPECT_EQ(ds.GetDifficultyPoint(), c.end) << c.start << " + " << c.times << " x " << c.step;
        EXPECT_EQ(Stored().difficultyPoint, c.end);
        h.Reboot();
    }
}

TEST_F(DataStatisticsTest, NormalWinLowersThePointsAndRaisesTheLevel) {
    DataStatistics& ds = Experienced(40);
    // A round is set first so that the win can be seen to clear it back to -1.
    ds.SetLastRoundId(17);
    ds.SetWinResult(false);
    EXPECT_EQ(ds.GetDifficultyPoint(), 0);
    // The level is the number of wins plus one, so the first win leads to level 2.
    EXPECT_EQ(ds.GetCurrentLevelId(), "2");
    EXPECT_EQ(Stored().lastPlayRoundId, -1);
    EXPECT_EQ(Stored().winTimes, 1);
}

TEST_F(DataStatisticsTest, RemoteOptionsOverrideTheAdjustmentsThatParse) {
    DataStatistics& ds = *DataStatistics::Instance();
    DataStatistics::DifficultyOptions options;
    // The text "lots" is not a number, so DP_UP keeps its 20, and the unknown name "other" is
    // ignored. One bad value does not stop the others from applying.
    options.Read({{"success_dp", "-30"}, {"fail_dp", "lots"}, {"novice", "5"}, {"other", "1"}});
    ds.ApplyDifficultyOptions(options);
    EXPECT_EQ(ds.DP_DOWN, -30);
    EXPECT_EQ(ds.DP_UP, 20);
    EXPECT_EQ(ds.DP_PROTECT, 5);
    EXPECT_EQ(ds.DP_MAX, 200);
}

TEST_F(DataStatisticsTest, OlderRecordsAreMigrated) {
    // The fields below get values unlike those of a new record, so a reset can be told from a kept
    // value.
    Save old = Save::New(1500000000);
    old.playtimes = 30;
    old.winTimes = 12;
    old.signStreak = 4;
    old.difficultyPoint = 80;
    old.lastPlayRoundId = 55;
    old.giftProgress = 3;
    old.winTimesForGift = 7;
    struct Case {
        int version;
        bool countersReset, giftsReset, firstLoginReset;
    };
    // Each older version needs the resets of its own step and of the later ones: 0 gets all three,
    // 1 the gifts and first login, 2 the first login only. Version 9, above the current 3, keeps
    // its values and is stored as 3.
    for (Case c : {Case{0, true, true, true}, Case{1, false, true, true}, Case{2, false, false, true},
                   Case{3, false, false, false}, Case{9, false, false, false}}) {
        // The wins must be stored before the load, because migration from version 0 takes winTimes
        // from both modes' totals, here 1 + 0 = 1 in place of 12.
        StoreWins(1, 0);
        old.version = c.version;
        DataStatistics& ds = LoadedFrom(old);
        Save now = Stored();
        EXPECT_EQ(now.version, 3) << c.version;
        EXPECT_EQ(now.winTimes, c.countersReset ? 1 : 12) << c.version;
        EXPECT_EQ(now.signStreak, c.countersReset ? 0 : 4) << c.version;
        EXPECT_EQ(now.difficultyPoint, c.countersReset ? 0 : 80) << c.version;
        EXPECT_EQ(now.lastPlayRoundId, c.countersReset ? -1 : 55) << c.version;
        EXPECT_EQ(now.giftProgress, c.giftsReset ? 0 : 3) << c.version;
        EXPECT_EQ(now.winTimesForGift, c.giftsReset ? 0 : 7) << c.version;
        EXPECT_EQ(now.firstLoginTime, c.firstLoginReset ? kStart : 1500000000) << c.version;
        // The games played survive migration from every version tried here.
        EXPECT_EQ(ds.playTimes(), 30) << c.version;
        h.Reboot();
    }
    EXPECT_TRUE(h.LogContains("game version = 0"));
}

TEST_F(DataStatisticsTest, RecordWithoutAVersionIsTheOldestKind) {
    StoreWins(1, 1);
    // A missing version reads as 0, so the stored winTimes of 0 gives way to the totals, 1 + 1 =
    // 2, while isRated is kept.
    DataStatistics& ds = LoadedFromText(R"({"isRated":true,"playtimes":9,"winTimes":0})");
    EXPECT_TRUE(ds.isRated());
    EXPECT_EQ(ds.winTimes(), 2);
    EXPECT_EQ(ds.dataSave.lastPlayRoundId, -1);
    EXPECT_EQ(Stored().version, 3);
}

TEST_F(DataStatisticsTest, UnreadableRecordIsLoggedAndReplaced) {
    // Three ways to fail: text cut short, an array where an object is expected, and a word where a
    // number belongs. Each gives a new record, which is stored over the bad one.
    for (const char* text : {"{\"playtimes\":", "[]", R"({"playtimes":"nine"})"}) {
        DataStatistics& ds = LoadedFromText(text);
        EXPECT_EQ(ds.playTimes(), 0) << text;
        EXPECT_EQ(Stored().firstLoginTime, kStart) << text;
        h.Reboot();
    }
    EXPECT_TRUE(h.LogContains("InitData exception = "));
}

TEST_F(DataStatisticsTest, VideoCountersStartAfreshOnANewDay) {
    DataStatistics::Instance()->AddMagicWandViaVideoTimes(false);
    DataStatistics::Instance()->AddMagicWandViaVideoTimes(true);
    DataStatistics::Instance()->AddMagicWandViaVideoTimes(true);
    // A restart on the same day keeps both counters, which are separate: one for false, two for
    // true. Only the start on the next day clears them.
    h.Reboot();
    EXPECT_EQ(DataStatistics::Instance()->GetVideoTimesToday(false), 1);
    EXPECT_EQ(DataStatistics::Instance()->GetVideoTimesToday(true), 2);
    h.clock().AdvanceDays(1);
    h.Reboot();
    EXPECT_EQ(DataStatistics::Instance()->GetVideoTimesToday(false), 0);
    EXPECT_EQ(DataStatistics::Instance()->GetVideoTimesToday(true), 0);
}

TEST_F(DataStatisticsTest, DayVisitStreak) {
    DataStatistics& ds = *DataStatistics::Instance();
    // Given a value up front so that the missed day below can be seen to clear this streak as
    // well.
    ds.dataSave.signAndWinStreak = 2;
    auto visitAfter = [&](int days) {
        // Days add up from the previous visit, so 0 repeats the same day, 1 is the next day and 2
        // skips one.
        ds.todayTimestamp += days * kDay;
        ds.SetSignStreak();
        return ds.dataSave.signStreak;
    };
    EXPECT_EQ(visitAfter(0), 0);
    EXPECT_EQ(visitAfter(0), 0);
    EXPECT_EQ(visitAfter(1), 1);
    EXPECT_EQ(visitAfter(1), 2);
    EXPECT_FALSE(ds.dataSave.recordSignStreak);
    // The third day in a row sets the flag; at two it was still false.
    EXPECT_EQ(visitAfter(1), 3);
    EXPECT_TRUE(ds.dataSave.recordSignStreak);
    EXPECT_EQ(ds.dataSave.signAndWinStreak, 2);
    // A skipped day restarts the count at 1, not 0, because the visit itself counts.
    EXPECT_EQ(visitAfter(2), 1);
    EXPECT_EQ(ds.dataSave.signAndWinStreak, 0);
    EXPECT_EQ(Stored().signStreak, 1);
}

TEST_F(DataStatisticsTest, DailyWinStreak) {
    DataStatistics& ds = *DataStatistics::Instance();
    auto dailyWinAfter = [&](int days) {
        ds.todayTimestamp += days * kDay;
        ds.SetWinResult(true);
        return ds.dataSave.signAndWinStreak;
    };
    // Unlike the visit streak, which reads 0 on the first day, the first daily win counts as 1 at
    // once.
    EXPECT_EQ(dailyWinAfter(0), 1);
    EXPECT_EQ(dailyWinAfter(1), 2);
    EXPECT_EQ(dailyWinAfter(1), 3);
    EXPECT_TRUE(ds.dataSave.recordSignAndWinStreak);
    EXPECT_EQ(dailyWinAfter(3), 1);
    // Wins passed as true feed only the daily streak and leave the career wins alone.
    EXPECT_EQ(ds.winTimes(), 0);
}

TEST_F(DataStatisticsTest, DaysWithSixWinsInARow) {
    DataStatistics& ds = *DataStatistics::Instance();
    auto winsOnDay = [&](int day, int wins) {
        // Days count from kToday here, not from the previous call as in the two tests above.
        ds.todayTimestamp = kToday + day * kDay;
        for (int i = 0; i < wins; ++i) ds.SetWinResult(false);
        return ds.dataSave.win6TimesStreak;
    };
    // The first day counts every win; later days count the wins after the first.
    EXPECT_EQ(winsOnDay(0, 6), 1);
    // Seven wins are needed, since the first win of a later day is not counted toward the six.
    EXPECT_EQ(winsOnDay(1, 7), 2);
    EXPECT_FALSE(ds.dataSave.recordWin6TimesStreak3);
    EXPECT_EQ(winsOnDay(2, 7), 3);
    EXPECT_TRUE(ds.dataSave.recordWin6TimesStreak3);
    EXPECT_EQ(winsOnDay(3, 7), 4);
    EXPECT_EQ(winsOnDay(4, 7), 5);
    EXPECT_TRUE(ds.dataSave.recordWin6TimesStreak5);
    // Two wins are too few for this day, yet the streak stays at 5. The break shows at the first
    // win of the following day, which sets it to 0.
    EXPECT_EQ(winsOnDay(5, 2), 5);
    EXPECT_EQ(winsOnDay(6, 1), 0);
    // 6 + 4 x 7 + 2 + 1 = 37, so every one of these wins counts for the career.
    EXPECT_EQ(ds.winTimes(), 37);
}
