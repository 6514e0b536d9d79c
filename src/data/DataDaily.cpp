#include "data/DataDaily.h"

#include <algorithm>
#include <optional>

#include "data/GameSaveData.h"
#include "engine/Debug.h"
#include "engine/Records.h"

namespace {
constexpr const char* kCrownKey = "allTimeCrown";

bool IsDayOfList(int day) {
    return day >= 1 && day <= DataDaily::DAYS_IN_LIST;
}

// The stored month list, or nothing when the text is empty or not 31 integers (logged).
std::optional<std::vector<int>> ReadMonth(const std::string& key, const std::string& text) {
    if (text.empty()) return std::nullopt;
    engine::RecordJson json = engine::RecordJson::parse(text, nullptr, false);
    bool valid = json.is_array() && json.size() == DataDaily::DAYS_IN_LIST &&
                 std::all_of(json.begin(), json.end(), [](const auto& v) { return v.is_number_integer(); });
    if (!valid) {
        engine::Debug::LogError("Record '" + key + "' is not a list of 31 scores; starting the month afresh");
        return std::nullopt;
    }
    return json.get<std::vector<int>>();
}
}  // namespace

void DataDaily::Awake() {
    showingYear = 0;
    showingMonth = 0;
    std::optional<int> stored = GameSaveData::Instance()->Load<int>(kCrownKey);
    allTimeCrown = stored.value_or(0);
    if (!stored) SaveAllTimeCrown();
}

std::string DataDaily::GetKeyName(int year, int month) {
    return std::to_string(year) + "_" + std::to_string(month);
}

bool DataDaily::CacheMonthData(int year, int month) {
    std::string key = GetKeyName(year, month);
    if (cachedScores.contains(key)) return true;
    std::optional<std::vector<int>> scores = ReadMonth(key, GameSaveData::Instance()->Load(key));
    if (!scores) return false;
    cachedScores[key] = std::move(*scores);
    return true;
}

void DataDaily::InitMonthData(int year, int month) {
    std::string key = GetKeyName(year, month);
    cachedScores[key] = std::vector<int>(DAYS_IN_LIST, 0);
    GameSaveData::Instance()->Save(key, cachedScores[key]);
}

std::vector<int>& DataDaily::MonthScores(int year, int month) {
    if (!CacheMonthData(year, month)) InitMonthData(year, month);
    return cachedScores[GetKeyName(year, month)];
}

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
    if (stored == 0) IncreaseAndSaveAllTimeCrown();
    stored = score;
    std::string key = GetKeyName(year, month);
    std::string text = engine::RecordToText(scores);
    GameSaveData::Instance()->Save(key, text);
    engine::Debug::Log("Save monthDataName = " + key + ", jStr = " + text);
}

void DataDaily::IncreaseAndSaveAllTimeCrown() {
    ++allTimeCrown;
    SaveAllTimeCrown();
}

void DataDaily::SaveAllTimeCrown() {
    GameSaveData::Instance()->Save(kCrownKey, allTimeCrown);
}
