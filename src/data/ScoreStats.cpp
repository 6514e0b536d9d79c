/*
 * Keeps two stored lists: today's wins, newest first, and seven consecutive dates with each day's
 * top score. Loading accepts the window only if its dates are consecutive, today is among them and
 * no earlier day has score 0; otherwise both lists are started afresh. A win goes to the front of
 * the wins list, which is trimmed and saved, and then raises today's record in the window if it
 * beats it. Dates are compared as text, so both lists depend on the one form that DateText writes.
 */
#include "data/ScoreStats.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "data/GameSaveData.h"
#include "engine/Clock.h"
#include "engine/Debug.h"

namespace {
constexpr const char* kScoreDataListKey = "scoreDataList";
constexpr const char* kDay7StatusKey = "day7Status";

std::string DateText(const engine::DateTime& date) {
    // No zero padding: 7 May 2024 gives "2024-5-7". Stored dates are matched by string equality,
    // so another form would no longer match them.
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

// The date of a "yyyy-M-d" text, none for any other text.
std::optional<engine::DateTime> ParseDateText(const std::string& text) {
    int year = 0, month = 0, day = 0;
    if (text.size() > 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3)
        return std::nullopt;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month))
        return std::nullopt;
    const engine::DateTime date{year, month, day};
    // sscanf also takes padded numbers and trailing characters; writing the date back and
    // comparing rejects them. "2024-05-07" parses but comes back as "2024-5-7", so it is refused.
    if (DateText(date) != text) return std::nullopt;
    return date;
}

// Seven valid dates, one day apart.
bool IsWindow(const std::vector<ScoreData>& days) {
    if (days.size() != size_t(ScoreStats::WINDOW_DAYS)) return false;
    const std::optional<engine::DateTime> first = ParseDateText(days.front().date);
    if (!first) return false;
    // Each date is worked out from the first one, so gaps, duplicates and month ends are covered:
    // after 2024-1-31 only 2024-2-1 passes.
    for (size_t i = 1; i < days.size(); ++i)
        if (days[i].date != DateText(first->AddDays(int(i)))) return false;
    return true;
}

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

std::vector<ScoreData> ByScore(std::vector<ScoreData> list) {
    std::sort(list.begin(), list.end(),
              [](const ScoreData& a, const ScoreData& b) { return a.score > b.score; });
    return list;
}

// A list stored by an older version can be long: its first records, then their count.
void LogList(const std::string& name, const std::vector<ScoreData>& list) {
    // One more than TODAY_WINS_KEPT, since a trimmed list can hold the best ten plus a separate
    // fastest win; such a list is logged whole.
    constexpr size_t kLogged = ScoreStats::TODAY_WINS_KEPT + 1;
    engine::Debug::Log("===== " + name + " ");
    for (size_t i = 0; i < std::min(list.size(), kLogged); ++i) engine::Debug::Log(list[i].ToString());
    if (list.size() > kLogged) engine::Debug::Log("and " + std::to_string(list.size() - kLogged) + " more");
    engine::Debug::Log("===== " + name + " end");
}
}  // namespace

std::string ScoreData::ToString() const {
    return "ScoreData date = " + engine::TextForLog(date) + ", score = " + std::to_string(score);
}

void ScoreData::CheckRange(RecordCheck& check) {
    check.NotNegative("score", score);
    check.NotNegative("moves", moves);
    check.NotNegative("time", time);
}

std::string ScoreStats::Today() {
    return DateText(engine::Clock::Now());
}

void ScoreStats::InitData() {
    auto* save = GameSaveData::Instance();
    std::optional<std::vector<ScoreData>> window = save->Load<std::vector<ScoreData>>(kDay7StatusKey);
    if (window && !IsWindow(*window)) {
        engine::Debug::LogError(
            "Record 'day7Status' does not hold seven days in a row; starting a new window");
        window.reset();
    }
    if (window) day7Status = std::move(*window);
    // The optional stays engaged after its vector is moved out, so this still tells whether a
    // window was loaded. WindowHolds reads day7Status and so must come after the move.
    if (!window || !WindowHolds()) {
        ResetData();
    } else {
        const std::string text = save->Load(kScoreDataListKey);
        engine::Debug::Log("jScoreDataList = " + engine::TextForLog(text));
        std::optional<std::vector<ScoreData>> wins = save->Load<std::vector<ScoreData>>(kScoreDataListKey);
        scoreDataList = wins.value_or(std::vector<ScoreData>{});
        // Stored text that gave no list is overwritten with the empty one, so the next load does
        // not meet it again.
        if (!wins && !text.empty()) SaveScoreDataList();
    }
    LogLists();
}

bool ScoreStats::WindowHolds() const {
    const std::string today = Today();
    bool found = false;
    bool miss = false;
    // Days are oldest first, so the loop meets each earlier day before today. With a window from
    // 2024-5-1 and today 2024-5-3, scores are needed on the 1st and 2nd; today's own may still be
    // 0.
    for (const ScoreData& day : day7Status) {
        if (day.date == today) {
            found = true;
            break;
        }
        if (day.score == 0) {
            miss = true;
            break;
        }
    }
    engine::Debug::Log(std::string("ScoreStats found = ") + FlagText(found) + ", miss = " + FlagText(miss));
    return found && !miss;
}

void ScoreStats::ResetData() {
    const engine::DateTime today = engine::Clock::Now().Date();
    day7Status.clear();
    for (int i = 0; i < WINDOW_DAYS; ++i)
        day7Status.push_back(ScoreData{0, 0, 0, DateText(today.AddDays(i))});
    SaveDay7Status();
    engine::Debug::Log("ResetData day7Status json = " + engine::RecordToText(day7Status));
    scoreDataList.clear();
    SaveScoreDataList();
    engine::Debug::Log("ResetData scoreDataList json = " + engine::RecordToText(scoreDataList));
}

void ScoreStats::SetTodayScore(int score, int moves, int time) {
    engine::Debug::Log("SetTodayScore score " + std::to_string(score) + ", moves = " + std::to_string(moves));
    const std::string today = Today();
    // Inserting at the front keeps newest first, which the date searches in GetTodayTopScore and
    // TrimScoreDataList rely on.
    scoreDataList.insert(scoreDataList.begin(), ScoreData{score, moves, time, today});
    TrimScoreDataList();
    SaveScoreDataList();
    auto day = std::find_if(day7Status.begin(), day7Status.end(),
                            [&](const ScoreData& d) { return d.date == today; });
    // A weaker second win leaves the day's top score as it is, and the window is not saved again.
    if (day != day7Status.end() && score > day->score) {
        day->score = score;
        SaveDay7Status();
    }
}

std::vector<ScoreData> ScoreStats::GetTodayTopScore() const {
    const std::string today = Today();
    auto end = std::find_if(scoreDataList.begin(), scoreDataList.end(),
                            [&](const ScoreData& d) { return d.date != today; });
    return ByScore(std::vector<ScoreData>(scoreDataList.begin(), end));
}

std::vector<ScoreData> ScoreStats::Get7DaysTopScore() const {
    return ByScore(day7Status);
}

std::optional<ScoreData> ScoreStats::GetTodayHighScore() const {
    const std::string today = Today();
    for (const ScoreData& day : day7Status)
        if (day.date == today) return day;
    return std::nullopt;
}

void ScoreStats::TrimScoreDataList() {
    const std::string today = Today();
    scoreDataList.erase(std::find_if(scoreDataList.begin(), scoreDataList.end(),
                                     [&](const ScoreData& d) { return d.date != today; }),
                        scoreDataList.end());
    if (scoreDataList.size() <= TODAY_WINS_KEPT) return;
    std::vector<size_t> byScore(scoreDataList.size());
    std::iota(byScore.begin(), byScore.end(), size_t(0));
    // Indexes are sorted rather than the wins, so the list keeps its newest-first order. The sort
    // is stable: of equal scores at the cut, the newer win stays.
    std::stable_sort(byScore.begin(), byScore.end(),
                     [&](size_t a, size_t b) { return scoreDataList[a].score > scoreDataList[b].score; });
    std::vector<bool> kept(scoreDataList.size(), false);
    for (size_t i = 0; i < TODAY_WINS_KEPT; ++i) kept[byScore[i]] = true;
    // The fastest win may already be among the best ten, so ten or eleven remain. min_element
    // takes the first of equal times, the newest.
    kept[size_t(std::min_element(scoreDataList.begin(), scoreDataList.end(),
                                 [](const ScoreData& a, const ScoreData& b) { return a.time < b.time; }) -
                scoreDataList.begin())] = true;
    std::vector<ScoreData> trimmed;
    for (size_t i = 0; i < scoreDataList.size(); ++i)
        if (kept[i]) trimmed.push_back(std::move(scoreDataList[i]));
    scoreDataList = std::move(trimmed);
}

void ScoreStats::SaveScoreDataList() {
    GameSaveData::Instance()->Save(kScoreDataListKey, scoreDataList);
}

void ScoreStats::SaveDay7Status() {
    GameSaveData::Instance()->Save(kDay7StatusKey, day7Status);
}

void ScoreStats::LogLists() const {
    LogList("scoreDataList", scoreDataList);
    LogList("day7Status", day7Status);
}
