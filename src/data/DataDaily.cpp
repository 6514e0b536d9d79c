/*
 * Keeps each month's scores as a list in memory and stores the list again when a score is set. The
 * score methods go through MonthScores, which takes the cached list, else the stored one, else a
 * new list of zeros, so merely asking about an unplayed month also creates its record. The first
 * solution of a day also raises the crown count, which has a record of its own.
 */
#include "data/DataDaily.h"

#include <algorithm>
#include <optional>

#include "data/GameSaveData.h"
#include "data/RecordCheck.h"
#include "data/Saturating.h"
#include "engine/Debug.h"
#include "engine/Records.h"

namespace {
constexpr const char* kCrownKey = "allTimeCrown";

bool IsDayOfList(int day) {
    return day >= 1 && day <= DataDaily::DAYS_IN_LIST;
}

// The stored month list, or nothing when the text is empty or not 31 integers (logged); a
// negative score reads as 0 (logged and stored so).
std::optional<std::vector<int>> ReadMonth(const std::string& key, const std::string& text) {
    std::optional<std::vector<int>> scores = engine::RecordFromText<std::vector<int>>(key, text);
    if (!scores) return std::nullopt;
    if (scores->size() != size_t(DataDaily::DAYS_IN_LIST)) {
        engine::Debug::LogError("Record '" + key + "' is not a list of 31 scores; starting the month afresh");
        return std::nullopt;
    }
    RecordCheck check;
    for (int& score : *scores) check.NotNegative("score", score);
    if (check.Report(key)) GameSaveData::Instance()->Save(key, *scores);
    return scores;
}
}  // namespace

void DataDaily::Awake() {
    showingYear = 0;
    showingMonth = 0;
    std::optional<int> stored = GameSaveData::Instance()->Load<int>(kCrownKey);
    allTimeCrown = stored.value_or(0);
    RecordCheck check;
    check.NotNegative(kCrownKey, allTimeCrown);
    // A missing count is stored as 0 at once; Report runs only when there was a stored one, as ||
    // stops at the first true.
    if (!stored || check.Report(kCrownKey)) SaveAllTimeCrown();
}

std::string DataDaily::GetKeyName(int year, int month) {
    return std::to_string(year) + "_" + std::to_string(month);
}

// A failed read leaves the cache untouched, so the caller knows that it has to start the month
// with InitMonthData.
bool DataDaily::CacheMonthData(int year, int month) {
    std::string key = GetKeyName(year, month);
    if (cachedScores.contains(key)) return true;
    std::optional<std::vector<int>> scores = ReadMonth(key, GameSaveData::Instance()->Load(key));
    if (!scores) return false;
    cachedScores[key] = std::move(*scores);
    return true;
}

// Overwrites what the cache and the storage hold for the month, so call it only after
// CacheMonthData has returned false.
void DataDaily::InitMonthData(int year, int month) {
    std::string key = GetKeyName(year, month);
    cachedScores[key] = std::vector<int>(DAYS_IN_LIST, 0);
    GameSaveData::Instance()->Save(key, cachedScores[key]);
}

// The reference points into the map and stays valid while other months are added, since std::map
// does not move its elements.
std::vector<int>& DataDaily::MonthScores(int year, int month) {
    if (!CacheMonthData(year, month)) InitMonthData(year, month);
    return cachedScores[GetKeyName(year, month)];
}

// Day 1 is at index 0. A day outside 1 to 31 gives 0, but the month is still loaded or created
// first.
int DataDaily::GetScore(int year, int month, int day) {
    std::vector<int>& scores = MonthScores(year, month);
    return IsDayOfList(day) ? scores[size_t(day - 1)] : 0;
}

bool DataDaily::Solved(int year, int month, int day) {
    return GetScore(year, month, day) != 0;
}

int DataDaily::GetCompleteCount(int year, int month) {
    const std::vector<int>& scores = MonthScores(year, month);
    return int(std::count_if(scores.begin(), scores.end(), [](int s) { return s > 0; }));
}

// A tie does not count: with a best of 300, a score of 300 gives false and 301 true. Ask before
// SetTodayScore stores the score, or it is compared with itself and fails.
bool DataDaily::TopScoreInMonth(int year, int month, int score) {
    const std::vector<int>& scores = MonthScores(year, month);
    return std::all_of(scores.begin(), scores.end(), [score](int s) { return score > s; });
}

void DataDaily::SetTodayScore(int year, int month, int day, int score) {
    std::vector<int>& scores = MonthScores(year, month);
    if (!IsDayOfList(day)) {
        engine::Debug::LogError("SetTodayScore: no day " + std::to_string(day) + " in a month");
        return;
    }
    int& stored = scores[size_t(day - 1)];
    // Must come before the assignment, as the old 0 is what marks the day unsolved; winning a
    // solved day again earns no crown.
    if (stored == 0) IncreaseAndSaveAllTimeCrown();
    stored = score;
    std::string key = GetKeyName(year, month);
    std::string text = engine::RecordToText(scores);
    GameSaveData::Instance()->Save(key, text);
    engine::Debug::Log("Save monthDataName = " + key + ", jStr = " + text);
}

void DataDaily::IncreaseAndSaveAllTimeCrown() {
    SaturatingIncrement(allTimeCrown);
    SaveAllTimeCrown();
}

void DataDaily::SaveAllTimeCrown() {
    GameSaveData::Instance()->Save(kCrownKey, allTimeCrown);
}
