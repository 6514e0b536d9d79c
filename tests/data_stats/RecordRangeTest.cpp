/*
 * Checks that numbers in the saved records stay within their ranges, both on loading and when
 * counting on from the largest int. The first test stores bad text, loads the store that owns the
 * key and compares the text saved afterwards. The later ones put a value at or near its limit,
 * perform one ordinary action and read the value back. Records are saved before the owning store
 * is first used, and each table case gets its own harness, so nothing carries over from one case
 * to the next.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "data/DataDaily.h"
#include "data/DataMagicWand.h"
#include "data/DataStatistics.h"
#include "data/FirebaseUserData.h"
#include "data/GameSaveData.h"
#include "data/ScoreStats.h"
#include "data/Stats.h"
#include "data/TotalStats.h"
#include "engine/Records.h"

using testing_support::GameHarness;

namespace {
constexpr int kStart = 1767268800;  // the harness clock's start, 2026-01-01 12:00 UTC

std::string Window(const std::vector<std::string>& dates, int firstScore) {
    std::vector<ScoreData> days;
    for (const std::string& date : dates)
        days.push_back(ScoreData{days.empty() ? firstScore : 0, 0, 0, date});
    return engine::RecordToText(days);
}
// The week begins on the harness's first day and uses the stores' own date form, without leading
// zeros.
const std::vector<std::string> kWeek{"2026-1-1", "2026-1-2", "2026-1-3", "2026-1-4",
                                     "2026-1-5", "2026-1-6", "2026-1-7"};

std::string Month(int firstDay) {
    // One slot for each day of January, with day 1 at index 0.
    std::vector<int> scores(31, 0);
    scores[0] = firstDay;
    return engine::RecordToText(scores);
}

DataStatistics::DataStatisticsSave Career() {
    DataStatistics::DataStatisticsSave record = DataStatistics::DataStatisticsSave::New(kStart);
    // Ten games put the player past protection; otherwise GetDifficultyPoint would return -1 in
    // the cases below.
    record.playtimes = 10;
    return record;
}

// The stored text with one member's value replaced.
std::string With(std::string text, const std::string& member, const std::string& value) {
    const std::string name = "\"" + member + "\":";
    // The value is taken to run up to the next comma or closing brace, so this suits plain numbers
    // only. The member has to be in the text, because the result of find is used unchecked.
    const size_t at = text.find(name) + name.size();
    return text.replace(at, text.find_first_of(",}", at) - at, value);
}
}  // namespace

TEST(RecordRange, StoredValuesOutOfRangeReadWithinRangeAndAreStoredSo) {
    struct Case {
        std::string key;
        std::string text;
        std::function<void()> load;
        std::string stored;  // the key's text after loading
    };
    // What the first case should become: 1e300 and 3000000000 are cut to INT_MAX, and the negative
    // values become 0, which these fields already hold by default.
    TotalStats::Stats totals;
    totals.gamePlayed = INT_MAX;
    totals.lastGameResult = true;
    totals.bestScore = INT_MAX;
    // The expected career after repair: wins cut to INT_MAX and 900 points to DP_MAX. The round id
    // of -7 becomes -1, the "no round" value that Career() already carries.
    DataStatistics::DataStatisticsSave career = Career();
    career.winTimes = INT_MAX;
    career.difficultyPoint = DataStatistics::DP_MAX;
    FirebaseUserData::FirebaseSave firstDay;
    // 1e300 is too large for a float and is cut to FLT_MAX; the negative members go back to the
    // values of a new record.
    firstDay.adValue4 = FLT_MAX;
    const std::string careerText = engine::RecordToText(Career());
    // A bad score in the day window is repaired alone, but bad dates replace the whole window. One
    // case skips 2026-1-4 and another writes 2026-01-01; both lose their 300 and get a week of
    // zeros starting today.
    const std::vector<Case> cases = {
        {"draw1ModelStats",
         R"({"gamePlayed":1e300,"gameWon":-5,"winningStreak":-1,"lastGameResult":true,"bestMoves":-90,)"
         R"("bestScore":3000000000,"bestTime":-3,"cumulativeScore":-1e300})",
         [] { TotalStats::Instance(); }, engine::RecordToText(totals)},
        {"DataStatistics",
         With(With(With(careerText, "winTimes", "1e300"), "difficultyPoint", "900"), "lastPlayRoundId", "-7"),
         [] { DataStatistics::Instance(); }, engine::RecordToText(career)},
        {"magicWand", R"({"count":-3,"fetchTimesToday":-1,"lastFetchTime":-5})",
         [] { DataMagicWand::Instance()->Init(); }, R"({"count":0,"fetchTimesToday":0,"lastFetchTime":0})"},
        {"FirebaseSave", R"({"winTimesFirstDay":-2,"adValue3":-1.5,"adValue4":1e300})",
         [] { FirebaseUserData::Instance(); }, engine::RecordToText(firstDay)},
        {"allTimeCrown", "-4", [] { DataDaily::Instance(); }, "0"},
        {"2026_1", Month(-5), [] { DataDaily::Instance()->GetScore(2026, 1, 1); }, Month(0)},
        {"day7Status", Window(kWeek, -300), [] { ScoreStats::Instance(); }, Window(kWeek, 0)},
        {"day7Status",
         Window({"2026-1-1", "2026-1-2", "2026-1-3", "2026-1-5", "2026-1-6", "2026-1-7", "2026-1-8"}, 300),
         [] { ScoreStats::Instance(); }, Window(kWeek, 0)},
        {"day7Status",
         Window({"2026-01-01", "2026-1-2", "2026-1-3", "2026-1-4", "2026-1-5", "2026-1-6", "2026-1-7"}, 300),
         [] { ScoreStats::Instance(); }, Window(kWeek, 0)},
        {"scoreDataList", R"([{"score":-5,"moves":-1,"time":1e300,"date":"2026-1-1"}])",
         [] { ScoreStats::Instance(); }, R"([{"score":0,"moves":0,"time":2147483647,"date":"2026-1-1"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.text);
        // Built inside the loop so that every load starts from an empty save.
        GameHarness h;
        // The list needs a valid window beside it, because a start that opens a new window also
        // empties the list.
        if (c.key == "scoreDataList") GameSaveData::Instance()->Save("day7Status", Window(kWeek, 300));
        GameSaveData::Instance()->Save(c.key, c.text);
        c.load();
        // Comparing the saved text proves that the repair was written back and not just made in
        // memory.
        EXPECT_EQ(GameSaveData::Instance()->Load(c.key), c.stored);
        EXPECT_TRUE(h.LogContains("Record '" + c.key + "'"));
    }
}

TEST(RecordRange, RunningFiguresOutOfRangeAreRestoredWithinRange) {
    GameHarness h;
    Stats& stats = *Stats::Instance();
    // The score is cut to INT_MAX, which is within range, so the message below names only the two
    // negative figures.
    stats.FromJsonString(R"({"score":1e300,"moves":-3,"timeElapse":-1e300})");
    EXPECT_EQ(stats.score, INT_MAX);
    EXPECT_EQ(stats.moves, 0);
    EXPECT_EQ(stats.timeElapse, 0);
    EXPECT_TRUE(h.LogContains("Record 'Stats' holds values out of range (moves, timeElapse)"));
}

TEST(RecordRange, CountsAndScoresAtTheirLargestStayThere) {
    struct Case {
        const char* what;
        std::function<int(GameHarness&)> count;  // stores the largest value, adds to it, reads it back
        // The default suits all cases but the difficulty points, whose limit is DP_MAX.
        int expected = INT_MAX;
    };
    // Applies the given change to a valid career, stores it and only then creates the store, so
    // the change is part of what gets loaded.
    auto career = [](auto change) {
        DataStatistics::DataStatisticsSave record = Career();
        change(record);
        GameSaveData::Instance()->Save("DataStatistics", record);
        return DataStatistics::Instance();
    };
    auto totals = []() -> TotalStats& {
        TotalStats::Stats record;
        // Both modes are filled, so adding them up for the combined record would pass the limit
        // even without another game.
        record.gamePlayed = record.gameWon = record.winningStreak = record.cumulativeScore = INT_MAX;
        record.lastGameResult = true;
        GameSaveData::Instance()->Save("draw1ModelStats", record);
        GameSaveData::Instance()->Save("draw3ModelStats", record);
        TotalStats& stats = *TotalStats::Instance();
        // One more win for mode 1, which would raise all four figures.
        stats.SetGameStats(1, true, 500, 90, 100);
        return stats;
    };
    auto figures = [](int score, int moves, int seconds) {
        Stats& stats = *Stats::Instance();
        // Goes through the restore path, so the figures are range-checked like a saved game; the
        // clock stays paused.
        stats.FromJsonString(engine::RecordToText(Stats::StatsData{score, moves, seconds}));
        return &stats;
    };
    // The cases refer to the helpers above by reference, so those must be declared first and
    // outlive the table.
    const std::vector<Case> cases = {
        {"games played", [&](GameHarness&) { return totals().draw1ModelStats.gamePlayed; }},
        {"games won", [&](GameHarness&) { return totals().draw1ModelStats.gameWon; }},
        {"winning streak", [&](GameHarness&) { return totals().draw1ModelStats.winningStreak; }},
        {"cumulative score", [&](GameHarness&) { return totals().draw1ModelStats.cumulativeScore; }},
        {"games played in both modes", [&](GameHarness&) { return totals().GetTotalStats().gamePlayed; }},
        {"career games",
         [&](GameHarness&) {
             DataStatistics* ds = career([](auto& r) { r.playtimes = INT_MAX; });
             ds->StartGame();
             return ds->playTimes();
         }},
        {"career wins",
         [&](GameHarness&) {
             DataStatistics* ds = career([](auto& r) { r.winTimes = INT_MAX; });
             ds->SetWinResult(false);
             return ds->winTimes();
         }},
        {"wins toward gifts",
         [&](GameHarness&) {
             DataStatistics* ds = career([](auto& r) { r.winTimesForGift = INT_MAX; });
             ds->AddWinTimesForGift();
             return ds->winTimesForGift();
         }},
        {"videos today",
         [&](GameHarness&) {
             DataStatistics* ds = career([](auto& r) {
                 r.fetchMagicWandTimesToday = INT_MAX;
                 // A last login later than the harness's date keeps this start from counting as a
                 // new day, which would clear the counter before it is tested.
                 r.lastLoginTimestamp = INT_MAX;
             });
             ds->AddMagicWandViaVideoTimes(false);
             return ds->GetVideoTimesToday(false);
         }},
        {"difficulty points moved by the largest step",
         [&](GameHarness&) {
             DataStatistics* ds = career([](auto& r) { r.difficultyPoint = 150; });
             // 150 + INT_MAX does not fit in an int, so the limit has to be applied without first
             // forming that sum as an int.
             ds->UpdateDifficultyPoint(INT_MAX);
             return ds->GetDifficultyPoint();
         },
         DataStatistics::DP_MAX},
        {"wands",
         [](GameHarness&) {
             GameSaveData::Instance()->Save("magicWand", DataMagicWand::MagicWandSaver{INT_MAX, 0, 0});
             DataMagicWand& wand = *DataMagicWand::Instance();
             // The wand count is read by Init, so it has to run before the count is changed.
             wand.Init();
             wand.UpdateCount(1);
             return wand.GetCount();
         }},
        {"crowns",
         [](GameHarness&) {
             GameSaveData::Instance()->Save("allTimeCrown", INT_MAX);
             DataDaily::Instance()->SetTodayScore(2026, 1, 1, 500);
             return DataDaily::Instance()->allTimeCrown;
         }},
        {"first-day wins",
         [](GameHarness&) {
             FirebaseUserData::FirebaseSave record;
             // The record carries the harness's own start time, so the win falls on the same day
             // as the record.
             record.dataTimestamp = kStart;
             record.winTimesFirstDay = INT_MAX;
             GameSaveData::Instance()->Save(FirebaseUserData::SAVE_KEY, record);
             FirebaseUserData& data = *FirebaseUserData::Instance();
             data.UpdateWinTimes();
             return data.dataUserSave.winTimesFirstDay;
         }},
        {"score of a move",
         [&](GameHarness&) {
             Stats* stats = figures(INT_MAX, 1, 1);
             stats->Move2Site();
             stats->FlipCard();
             return stats->score;
         }},
        {"score of a win",
         [&](GameHarness&) {
             // Starts 10 points below the limit so that the win bonus would cross it.
             Stats* stats = figures(INT_MAX - 10, 20, 50);
             stats->SetWin();
             return stats->score;
         }},
        {"moves",
         [&](GameHarness&) {
             Stats* stats = figures(0, INT_MAX, 0);
             stats->AddMoves();
             return stats->moves;
         }},
        {"play time",
         [&](GameHarness& h) {
             Stats* stats = figures(0, 1, INT_MAX - 5);
             // The move starts the clock. Pause then adds the 60 seconds to a total only 5 below
             // the limit.
             stats->AddMoves();
             h.clock().Advance(60);
             stats->Pause();
             return stats->timeElapse;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness h;
        EXPECT_EQ(c.count(h), c.expected);
    }
}

TEST(RecordRange, TheLevelAfterTheLargestWinCountIsOneMore) {
    GameHarness h;
    DataStatistics::DataStatisticsSave record = Career();
    record.winTimes = INT_MAX;
    GameSaveData::Instance()->Save("DataStatistics", record);
    // One more than INT_MAX, so wins plus one must be worked out in a type wider than int.
    EXPECT_EQ(DataStatistics::Instance()->GetCurrentLevelId(), "2147483648");
}
