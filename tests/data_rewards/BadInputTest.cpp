/*
 * Plants one damaged record at a time, lets a store load it while the player does something, and
 * checks that the new result is saved over the damage. Each case names the key, the bad text, the
 * action and the exact text expected afterwards. The helpers build those texts with
 * engine::RecordToText, so they follow the format of the stores. The log must mention the damaged
 * record in every case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GameHarness.h"
#include "data/DataDaily.h"
#include "data/DataMagicWand.h"
#include "data/FirebaseUserData.h"
#include "data/GameSaveData.h"
#include "data/ScoreStats.h"
#include "engine/Records.h"

using testing_support::GameHarness;

namespace {
constexpr int kStart = 1767268800;  // the harness clock's start, 2026-01-01 12:00 UTC

// A seven-day window from today whose first day scored the given score.
std::string WindowText(int todayScore) {
    // Moves and time stay 0 even for a day with a score, so the window is expected to keep the
    // score alone although Win() also passes 90 moves and 120 seconds. Month and day carry no
    // leading zeros.
    std::vector<ScoreData> days;
    for (int day = 1; day <= 7; ++day)
        days.push_back(ScoreData{day == 1 ? todayScore : 0, 0, 0, "2026-1-" + std::to_string(day)});
    return engine::RecordToText(days);
}

std::string MonthText(int firstDayScore) {
    std::vector<int> scores(31, 0);
    scores[0] = firstDayScore;
    return engine::RecordToText(scores);
}

void DailyWin() {
    DataDaily::Instance()->SetTodayScore(2026, 1, 1, 700);
}
void Win() {
    ScoreStats::Instance()->SetTodayScore(700, 90, 120);
}
void UseWand() {
    // Init() comes first so that the record is loaded before the count changes.
    DataMagicWand::Instance()->Init();
    DataMagicWand::Instance()->UpdateCount(-1);
}
void CheckFirstDayData() {
    FirebaseUserData::Instance()->CheckFirebaseUserData();
}

FirebaseUserData::FirebaseSave FreshFirstDayRecord() {
    FirebaseUserData::FirebaseSave record;
    // Only the timestamp and the new-user mark differ from the initial values, which is all that a
    // first check on the starting day should store.
    record.dataTimestamp = kStart;
    record.isNewUser = true;
    return record;
}

struct Case {
    std::string key;
    std::string text;
    std::function<void()> play;  // creates the store over the bad record and records something
    std::string stored;          // the key's text afterwards
};
}  // namespace

TEST(BadInput, UnreadableRecordsAreLoggedAndReplacedWithoutLosingTheWin) {
    const std::string oneWin = R"([{"score":700,"moves":90,"time":120,"date":"2026-1-1"}])";
    // The unreadable record counts as a fresh one before the action is added: the crown total goes
    // from 0 to 1, and the wands from 5 to 4. MonthText(5) begins with "[5", so replacing the
    // character at index 1 turns the first score into the text "5"; that one element is enough to
    // have the month start again from zeros.
    const std::vector<Case> cases = {
        {"allTimeCrown", "many", DailyWin, "1"},
        {"allTimeCrown", R"("3")", DailyWin, "1"},
        {"2026_1", "[5,5]", DailyWin, MonthText(700)},
        {"2026_1", MonthText(5).replace(1, 1, "\"5\""), DailyWin, MonthText(700)},
        {"2026_1", "{\"a\":1}", DailyWin, MonthText(700)},
        {"day7Status", "[{", Win, WindowText(700)},
        {"day7Status", "[]", Win, WindowText(700)},
        {"day7Status", R"([{"score":"high"}])", Win, WindowText(700)},
        {"scoreDataList", R"([{"score":[]}])", Win, oneWin},
        {"magicWand", R"({"count":)", UseWand, R"({"count":4,"fetchTimesToday":0,"lastFetchTime":0})"},
        {"FirebaseSave", "[1]", CheckFirstDayData, engine::RecordToText(FreshFirstDayRecord())},
    };
    for (const Case& c : cases) {
        GameHarness h;
        // A readable window is stored first so that, in the other cases, the log concerns the key
        // under test. The next line overwrites it when that key is day7Status itself.
        GameSaveData::Instance()->Save("day7Status", WindowText(0));
        GameSaveData::Instance()->Save(c.key, c.text);
        c.play();
        EXPECT_EQ(GameSaveData::Instance()->Load(c.key), c.stored) << c.key << " = " << c.text;
        EXPECT_TRUE(h.LogContains("Record '" + c.key + "'")) << c.key << " = " << c.text;
    }
}
