/*
 * Covers the lifetime totals, kept apart for the two draw modes and combined on request. Most
 * tests send games through DataStatistics::RecordGame, which updates both these totals and the
 * career counters; the streak test also calls SetGameStats directly. Best moves and best time are
 * better when lower, and 0 in them means no record yet, a rule that the comparisons and the
 * combined record both depend on. The last tests check the texts made from the figures.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "data/DataStatistics.h"
#include "data/GameSaveData.h"
#include "data/TotalStats.h"

using testing_support::GameHarness;

namespace {
class TotalStatsTest : public ::testing::Test {
  protected:
    void Win(int mode, int score, int moves, int time) {
        DataStatistics::Instance()->RecordGame(mode, true, score, moves, time);
    }
    // A lost game passes zeros, which must not be taken for best moves or best time.
    void Abandon(int mode) { DataStatistics::Instance()->RecordGame(mode, false, 0, 0, 0); }

    GameHarness h;
    // Declared after the harness, which has to exist before the totals are loaded.
    TotalStats& totals = *TotalStats::Instance();
};

TotalStats::Stats Record(int played, int won) {
    TotalStats::Stats s;
    s.gamePlayed = played;
    s.gameWon = won;
    return s;
}
}  // namespace

TEST_F(TotalStatsTest, FreshRecordsAreStoredAtOnce) {
    const char* zero =
        R"({"gamePlayed":0,"gameWon":0,"winningStreak":0,"lastGameResult":false,"bestMoves":0,"bestScore":0,)"
        R"("bestTime":0,"cumulativeScore":0})";
    // Nothing has been played; creating the store is enough to write both records.
    EXPECT_EQ(GameSaveData::Instance()->Load("draw1ModelStats"), zero);
    EXPECT_EQ(GameSaveData::Instance()->Load("draw3ModelStats"), zero);
}

TEST_F(TotalStatsTest, FirstWinSetsEveryRecordAndALaterWinOnlyTheOnesItBeats) {
    EXPECT_TRUE(totals.IsNewBestScore(1, 500));
    // 120 counts as a new best although the stored value is 0, because 0 stands for no record.
    EXPECT_TRUE(totals.IsNewBestMoves(1, 120));
    EXPECT_TRUE(totals.IsNewBestTime(1, 300));
    Win(1, 500, 120, 300);

    EXPECT_TRUE(totals.IsNewBestScore(1, 800));
    EXPECT_FALSE(totals.IsNewBestMoves(1, 150));
    EXPECT_FALSE(totals.IsNewBestTime(1, 400));
    Win(1, 800, 150, 400);
    const auto& s = totals.GetDraw1Stats();
    EXPECT_EQ(s.bestScore, 800);
    EXPECT_EQ(s.bestMoves, 120);
    EXPECT_EQ(s.bestTime, 300);
    // Every win adds to the sum, whether or not it is a best: 500 + 800.
    EXPECT_EQ(s.cumulativeScore, 1300);
    EXPECT_EQ(totals.GetDraw3Stats().gamePlayed, 0);
    EXPECT_TRUE(h.LogContains("IsNewBestScore mode = 1"));
}

TEST_F(TotalStatsTest, AbandonedGameCountsAsLostAndKeepsTheRecords) {
    Win(3, 600, 90, 200);
    Abandon(3);
    const auto& s = totals.GetDraw3Stats();
    EXPECT_EQ(s.gamePlayed, 2);
    EXPECT_EQ(s.gameWon, 1);
    EXPECT_EQ(s.WinPercentage(), "50%");
    EXPECT_EQ(s.bestScore, 600);
    EXPECT_EQ(s.bestMoves, 90);
    EXPECT_EQ(s.bestTime, 200);
    EXPECT_EQ(s.cumulativeScore, 600);
    EXPECT_FALSE(s.lastGameResult);
}

TEST_F(TotalStatsTest, AnyModeButOneIsDrawThree) {
    // Mode 0 lands in the same record as mode 3, since only 1 selects draw one.
    Win(0, 100, 80, 250);
    Win(3, 100, 80, 250);
    EXPECT_EQ(totals.GetDraw3Stats().gameWon, 2);
    EXPECT_EQ(totals.GetDraw1Stats().gameWon, 0);
}

TEST_F(TotalStatsTest, CombinedRecordTakesTheBetterNonZeroRecord) {
    Win(1, 400, 90, 310);
    Abandon(3);
    TotalStats::Stats total = totals.GetTotalStats();
    EXPECT_EQ(total.gamePlayed, 2);
    EXPECT_EQ(total.gameWon, 1);
    // Draw three has only a lost game and so 0 best moves; a plain minimum would wrongly pick that
    // 0 over 90.
    EXPECT_EQ(total.bestMoves, 90);
    EXPECT_EQ(total.bestTime, 310);
    EXPECT_EQ(total.bestScore, 400);

    Win(3, 700, 100, 280);
    total = totals.GetTotalStats();
    // Each best is chosen by itself: 90 moves come from draw one, while 280 seconds and 700 points
    // come from draw three.
    EXPECT_EQ(total.bestMoves, 90);
    EXPECT_EQ(total.bestTime, 280);
    EXPECT_EQ(total.bestScore, 700);
    EXPECT_EQ(total.cumulativeScore, 1100);
    // Stays false although the latest game in both modes was won, so do not read the last result
    // from the combined record.
    EXPECT_FALSE(total.lastGameResult);
}

TEST_F(TotalStatsTest, WinningStreakCountsWinsSinceTheLastLoss) {
    for (bool won : {true, true, false, true, true, true})
        totals.SetGameStats(1, won, won ? 100 : 0, 90, 200);
    Win(3, 100, 90, 200);
    EXPECT_EQ(totals.GetDraw1Stats().winningStreak, 3);
    // The combined streak is the longer of 3 and 1, not their sum.
    EXPECT_EQ(totals.GetTotalStats().winningStreak, 3);
    Abandon(1);
    EXPECT_EQ(totals.GetDraw1Stats().winningStreak, 0);
}

TEST_F(TotalStatsTest, GamesFeedTheCareerCounters) {
    Win(1, 100, 90, 200);
    Abandon(3);
    EXPECT_EQ(DataStatistics::Instance()->playTimes(), 2);
    // Only the win counts toward gifts, while both games count as played.
    EXPECT_EQ(DataStatistics::Instance()->winTimesForGift(), 1);
}

TEST_F(TotalStatsTest, RecordsSurviveARestartAndResetClearsBothModes) {
    Win(1, 100, 90, 200);
    Win(3, 300, 95, 210);
    h.Reboot();
    TotalStats& reloaded = *TotalStats::Instance();
    EXPECT_EQ(reloaded.GetDraw1Stats().bestScore, 100);
    EXPECT_EQ(reloaded.GetDraw3Stats().bestScore, 300);
    reloaded.ResetData();
    // The second restart shows that the reset was saved and not just made in memory.
    h.Reboot();
    EXPECT_EQ(TotalStats::Instance()->GetTotalStats().gamePlayed, 0);
}

TEST_F(TotalStatsTest, UnreadableRecordIsReplacedByAFreshOne) {
    Win(1, 100, 90, 200);
    // The texts are written behind the running store and take effect at the reboot. One is cut
    // short, the other has a word for a number, and each is replaced by zeros.
    GameSaveData::Instance()->Save("draw1ModelStats", std::string("[1,2"));
    GameSaveData::Instance()->Save("draw3ModelStats", std::string(R"({"gamePlayed":"many"})"));
    h.Reboot();
    EXPECT_EQ(TotalStats::Instance()->GetTotalStats().gamePlayed, 0);
    EXPECT_TRUE(h.LogContains("Record 'draw1ModelStats' is unreadable"));
    EXPECT_TRUE(h.LogContains("Record 'draw3ModelStats' is unreadable"));
    EXPECT_EQ(GameSaveData::Instance()->Load<TotalStats::Stats>("draw1ModelStats")->gamePlayed, 0);
}

TEST_F(TotalStatsTest, OlderRecordWithMissingMembersReadsThemAsZero) {
    GameSaveData::Instance()->Save("draw1ModelStats", std::string(R"({"gamePlayed":4,"gameWon":1})"));
    h.Reboot();
    const auto& s = TotalStats::Instance()->GetDraw1Stats();
    EXPECT_EQ(s.gamePlayed, 4);
    EXPECT_EQ(s.bestMoves, 0);
    // One win in four games; the percentage is computed from the counts and is not stored.
    EXPECT_EQ(s.WinPercentage(), "25%");
}

TEST(TotalStatsText, WinPercentage) {
    struct Case {
        int played, won;
        const char* text;
    };
    // No games gives "0%" without dividing by zero. Results are rounded to two decimals, 2 of 3
    // giving 66.67, and trailing zeros are dropped, 1 of 8 giving 12.5.
    for (Case c : {Case{0, 0, "0%"}, Case{4, 0, "0%"}, Case{3, 1, "33.33%"}, Case{7, 2, "28.57%"},
                   Case{3, 2, "66.67%"}, Case{8, 1, "12.5%"}, Case{5, 5, "100%"}}) {
        EXPECT_EQ(Record(c.played, c.won).WinPercentage(), c.text) << c.won << " of " << c.played;
    }
}

TEST(TotalStatsText, BestTime) {
    TotalStats::Stats s;
    EXPECT_EQ(s.BestTime(), "--:--");
    s.bestTime = 65;
    EXPECT_EQ(s.BestTime(), "01:05");
    s.bestTime = 3725;
    // Minutes run past 59 with no hours part: 3725 = 62 x 60 + 5. The clock of a running game
    // shows the same time as 01:02:05.
    EXPECT_EQ(s.BestTime(), "62:05");
}
