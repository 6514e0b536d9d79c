/*
 * Tests the figures of the game in progress: score, moves and play time. The clock starts paused,
 * runs from a move and stops at Pause, which adds the stretch just played to timeElapse. time()
 * and ToJsonString include a stretch still running, so reading or saving needs no pause first.
 * Saved text goes back in through FromJsonString, which leaves the game paused.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "data/GameSaveData.h"
#include "data/Stats.h"
#include "engine/Records.h"

using testing_support::GameHarness;

namespace {
class StatsTest : public ::testing::Test {
  protected:
    // A game restored with the given figures; the clock stays paused.
    Stats& Restored(int score, int moves, int timeElapse) {
        stats.FromJsonString(engine::RecordToText(Stats::StatsData{score, moves, timeElapse}));
        return stats;
    }

    GameHarness h;
    // Declared after the harness because members are built in this order, and the instance must be
    // created under the harness. After a reboot, fetch the instance again and leave this reference
    // alone.
    Stats& stats = *Stats::Instance();
};
}  // namespace

TEST_F(StatsTest, CreatedPausedAtZero) {
    EXPECT_TRUE(stats.pause);
    EXPECT_EQ(stats.time(), "00:00");
    EXPECT_EQ(stats.score, 0);
    EXPECT_EQ(stats.ToJsonString(), R"({"score":0,"moves":0,"timeElapse":0})");
}

TEST_F(StatsTest, DeductionsStopAtZero) {
    stats.score = 5;
    // The return value is the full deduction of 10, although only 5 points were there to take.
    EXPECT_EQ(stats.MoveOutSite(), -10);
    EXPECT_EQ(stats.score, 0);
    stats.score = 10;
    stats.MinusScore(15);
    EXPECT_EQ(stats.score, 0);
    stats.score = 40;
    stats.MinusScore(15);
    EXPECT_EQ(stats.score, 25);
}

TEST_F(StatsTest, ClockText) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours appear only from 3600 seconds on, and 3725 is 1 h, 2 min and 5 s. A negative time is
    // restored as 0.
    for (Case c : {Case{0, "00:00"}, Case{42, "00:42"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
                   Case{3725, "01:02:05"}, Case{-65, "00:00"}}) {
        EXPECT_EQ(Restored(0, 1, c.seconds).time(), c.text) << c.seconds;
    }
}

TEST_F(StatsTest, ClockRunsFromTheFirstMoveAndADoublePauseCountsTheStretchOnce) {
    h.clock().Advance(20);
    EXPECT_EQ(stats.time(), "00:00");
    stats.AddMoves();
    EXPECT_FALSE(stats.pause);
    h.clock().Advance(30);
    EXPECT_EQ(stats.time(), "00:30");
    stats.Pause();
    h.clock().Advance(100);
    // The second pause adds nothing: neither the 100 idle seconds nor the first 30 again.
    stats.Pause();
    EXPECT_EQ(stats.timeElapse, 30);
    EXPECT_EQ(stats.time(), "00:30");
    stats.AddMoves();
    h.clock().Advance(5);
    EXPECT_EQ(stats.time(), "00:35");
    EXPECT_EQ(stats.moves, 2);
}

TEST_F(StatsTest, AWallClockSetBackCountsNoNegativeTime) {
    stats.AddMoves();
    // The running stretch is now -600 seconds and counts as 0, both on display and when paused.
    h.clock().Advance(-600);
    EXPECT_EQ(stats.time(), "00:00");
    stats.Pause();
    EXPECT_EQ(stats.timeElapse, 0);
}

TEST_F(StatsTest, WinBonus) {
    struct Case {
        int seconds, moves, bonus;
    };
    // Zero seconds or zero moves earn no bonus. The score is set back to 100 for each case, so 45
    // seconds with 60 moves ends at 580.
    for (Case c : {Case{0, 60, 0}, Case{45, 0, 0}, Case{45, 60, 480}, Case{150, 27, 460}, Case{100, 52, 540},
                   Case{301, 26, 600}, Case{300, 53, 80}}) {
        Restored(100, c.moves, c.seconds).SetWin();
        EXPECT_EQ(stats.score, 100 + c.bonus) << c.seconds << " s, " << c.moves << " moves";
    }
}

TEST_F(StatsTest, SavedGameResumesPausedAtItsTimeAfterARestart) {
    stats.AddMoves();
    stats.AddMoves();
    stats.AddMoves();
    h.clock().Advance(42);
    stats.Pause();
    GameSaveData::Instance()->Save(Stats::saveDataName, stats.ToJsonString());
    EXPECT_EQ(GameSaveData::Instance()->Load("Stats"), R"({"score":0,"moves":3,"timeElapse":42})");

    h.Reboot();
    Stats& resumed = *Stats::Instance();
    // The new instance does not load the saved game by itself; the caller passes the text in.
    resumed.FromJsonString(GameSaveData::Instance()->Load(Stats::saveDataName));
    h.clock().Advance(100);
    EXPECT_TRUE(resumed.pause);
    EXPECT_EQ(resumed.moves, 3);
    EXPECT_EQ(resumed.time(), "00:42");
    resumed.AddMoves();
    h.clock().Advance(10);
    // 42 saved seconds plus 10 since the new move; the 100 spent paused are left out.
    EXPECT_EQ(resumed.time(), "00:52");
}

TEST_F(StatsTest, FiguresSavedWhileTheClockRunsHoldTheRunningStretch) {
    stats.AddMoves();
    h.clock().Advance(42);
    EXPECT_EQ(stats.ToJsonString(), R"({"score":0,"moves":1,"timeElapse":42})");
    EXPECT_FALSE(stats.pause) << "saving does not stop the clock";
    h.clock().Advance(8);
    stats.Pause();
    // 42 + 8 = 50. Had the earlier save also added its stretch to the total, those 42 seconds
    // would be counted twice.
    EXPECT_EQ(stats.ToJsonString(), R"({"score":0,"moves":1,"timeElapse":50})");
}

TEST_F(StatsTest, UnreadableSavedFiguresRestoreAFreshGame) {
    // Figures other than zero come first, to show that bad text clears them and does not leave the
    // old game standing.
    Restored(120, 9, 70);
    stats.FromJsonString("{\"score\":");
    EXPECT_EQ(stats.score, 0);
    EXPECT_EQ(stats.moves, 0);
    EXPECT_EQ(stats.time(), "00:00");
    EXPECT_TRUE(h.LogContains("Record 'Stats' is unreadable"));
}
