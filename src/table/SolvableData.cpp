/*
 * Loads prepared deals from two sources and picks one on request. Awake reads the daily text and
 * the JSON catalogue, and deals that fail the playability check are dropped then, so later picks
 * draw on checked lines. GetDailyRound picks by day number alone. GetRoundByDp turns difficulty
 * points and wins into a band key, gathers entries through Candidates, leaves out those remembered
 * in lastTenRound and picks one at random. It also changes state, as it updates lastTenRound and
 * the last round id in DataStatistics.
 */
#include "table/SolvableData.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "data/DataStatistics.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Excerpt.h"
#include "engine/Json.h"
#include "engine/JsonNumber.h"
#include "engine/Resources.h"
#include "services/Utils.h"

namespace {

constexpr size_t kColumns = 7;
constexpr size_t kRememberedWhileNovice = 5;

// Seven columns of 1 to 7 cards (and the empty eighth of a trailing "|"), every card a real one
// and named once.
bool IsPlayable(const CardSolvableRound& round) {
    const size_t count = round.cardList.size();
    if (count != kColumns && (count != kColumns + 1 || !round.cardList.back().empty())) return false;
    std::set<std::pair<CardBase::Suit, int>> seen;
    for (size_t i = 0; i < kColumns; ++i) {
        const std::vector<CardSolvableItem>& column = round.cardList[i];
        if (column.size() != i + 1) return false;
        // emplace reports false for a card already seen, so a duplicate fails the deal. The column
        // sizes add up to 28 cards.
        for (const CardSolvableItem& item : column)
            if (item.rank < 1 || item.rank > 13 || !seen.emplace(item.suit, item.rank).second) return false;
    }
    return true;
}

bool IsPlayableLine(const std::string& line) {
    std::optional<CardSolvableRound> round =
        CardSolvableRound::FromLine(line, 0, CardSolvableRound::RoundType::normal);
    return round && IsPlayable(*round);
}

bool IsBlank(const std::string& line) {
    // isspace needs an unsigned char value; a negative char would be undefined behaviour.
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

int Bonus(int w, int dpProtect) {
    static const std::vector<int> kFrom70 = {50, 10, 50, 10, 10, 0};
    static const std::vector<int> kFrom30 = {50, 50, 10, 50, 10, 0};
    static const std::vector<int> kFrom10 = {90, 90, 50, 10, 90, 50, 10, 0};
    static const std::vector<int> kBelow10 = {90, 90, 50, 50, 90, 50, 10};
    // The index wraps round the table: 77 wins give index 7, which in a table of six is entry 1, a
    // bonus of 10.
    auto at = [](const std::vector<int>& table, int index) { return table[size_t(index) % table.size()]; };
    if (w >= 70) return at(kFrom70, w - 70);
    if (w >= 30) return at(kFrom30, w - 30);
    if (w >= 10) return at(kFrom10, w - 10);
    // BandKey calls this only with w above dpProtect, so the index here is at least 1.
    return at(kBelow10, w - dpProtect);
}

// The band key for difficulty points dp and w wins; a receives dp plus the bonus applied.
float BandKey(int dp, int w, int dpProtect, int& a) {
    a = dp;
    if (w <= dpProtect) return 0;
    // With dp 35 and 30 wins the bonus is 50, so a is 85 and the key 1; with dp 0 and 35 wins the
    // bonus is 0 and the key 4 (both for a dpProtect below 30). A negative sum falls through to
    // key 0.
    a = dp + Bonus(w, dpProtect);
    if (a == 0) return 4;
    if (a > 80) return 1;
    if (a > 40) return 2;
    if (a >= 1) return 3;
    return 0;
}

using Json = nlohmann::ordered_json;

// A whole number an int can hold.
bool IsId(const Json& v) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Unsigned values are tested first, since one beyond the int64 range would be misread by the
    // signed test.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::uint64_t(kMax);
    return v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           v.get<std::int64_t>() <= kMax;
}

std::string FormatBand(float lv) {
    std::ostringstream text;
    // A stream writes 1.1 as it is, where std::to_string would give 1.100000.
    text << lv;
    return text.str();
}

}  // namespace

void SolvableData::Awake() {
    LoadDailyRounds();
    LoadCatalogue();
}

void SolvableData::LoadDailyRounds() {
    std::ifstream file(engine::Application::streamingAssetsPath() + "/sd", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    dailyRoundList = ReadDailyRounds(text.str());
}

void SolvableData::LoadCatalogue() {
    std::string text;
    if (engine::Resources::LoadText("Levels/levels", text)) roundList = ReadCatalogue(text);
}

std::vector<std::string> SolvableData::ReadDailyRounds(const std::string& text) {
    std::vector<std::string> rounds;
    std::istringstream lines(text);
    std::string line;
    // Blank and skipped lines are counted too, so the logged number matches the line in the text.
    for (int number = 1; std::getline(lines, line); ++number) {
        // The file is opened in binary mode, so Windows line ends keep their carriage return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsBlank(line)) continue;
        if (!IsPlayableLine(line)) {
            engine::Debug::LogError("SolvableData: daily line " + std::to_string(number) +
                                    " skipped: " + engine::Excerpt(line));
            continue;
        }
        rounds.push_back(std::move(line));
    }
    return rounds;
}

std::map<float, std::vector<LevelItem>> SolvableData::ReadCatalogue(const std::string& text) {
    std::map<float, std::vector<LevelItem>> rounds;
    const Json catalogue = engine::ParseJson<Json>(text);
    if (!catalogue.is_object()) {
        engine::Debug::LogError(
            "SolvableData: the catalogue \"Levels/levels\" is not a JSON object of at most " +
            std::to_string(engine::kMaxJsonDepth) + " levels; normal games are shuffled");
        return rounds;
    }
    for (const auto& [key, value] : catalogue.items()) {
        // Each key is checked with contains before it is read, because operator[] on a const
        // object requires the key to exist.
        const bool complete = value.is_object() && value.contains("id") && IsId(value["id"]) &&
                              value.contains("data") && value["data"].is_string() && value.contains("lv") &&
                              engine::IsFloatNumber(value["lv"]);
        if (!complete || !IsPlayableLine(value["data"].get<std::string>())) {
            engine::Debug::LogError("SolvableData: catalogue entry \"" + engine::Excerpt(key) + "\" skipped");
            continue;
        }
        LevelItem item{value["id"].get<int>(), value["data"].get<std::string>(), value["lv"].get<float>()};
        rounds[item.lv].push_back(std::move(item));
    }
    return rounds;
}

std::optional<CardSolvableRound> SolvableData::GetDailyRound(int dayIndex) const {
    if (dailyRoundList.empty()) return std::nullopt;
    const int count = int(dailyRoundList.size());
    // The second modulo turns a negative remainder positive: with 365 lines, -1 becomes 364 and
    // 366 becomes 1.
    if (dayIndex < 0 || dayIndex >= count) dayIndex = (dayIndex % count + count) % count;
    return CardSolvableRound::FromLine(dailyRoundList[size_t(dayIndex)], dayIndex,
                                       CardSolvableRound::RoundType::daily);
}

std::vector<const LevelItem*> SolvableData::Candidates(float key, int w) const {
    // The pointers lead into roundList and hold only while it is unchanged.
    std::vector<const LevelItem*> candidates;
    auto add = [&](float band) {
        auto found = roundList.find(band);
        if (found == roundList.end()) return;
        for (const LevelItem& item : found->second) candidates.push_back(&item);
    };
    if (w >= 11 && key == 1 && roundList.contains(1.1f)) {
        add(1);
        add(1.1f);
    } else {
        // If band 0 is missing too, the result is empty and GetRoundByDp returns no deal.
        add(roundList.contains(key) ? key : 0);
    }
    return candidates;
}

std::optional<CardSolvableRound> SolvableData::GetRoundByDp() {
    DataStatistics& statistics = *DataStatistics::Instance();
    const int dp = statistics.GetDifficultyPoint();
    const int w = statistics.winTimes();
    int a = dp;
    const float key = BandKey(dp, w, statistics.DP_PROTECT, a);
    const std::vector<const LevelItem*> candidates = Candidates(key, w);

    // With wins, deals already handed out and deal 5822 are not offered; once a band is used up
    // its memory is cleared.
    std::vector<const LevelItem*> offered;
    // Runs again only while offered is empty, so no entry is added twice; the set is rebuilt on
    // each run to see the cleared memory.
    auto collect = [&] {
        const std::unordered_set<int> given(lastTenRound.begin(), lastTenRound.end());
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(offered),
                     [&](const LevelItem* item) {
                         return w < 1 || (item->id != kExcludedRoundId && !given.contains(item->id));
                     });
    };
    collect();
    if (offered.empty() && !lastTenRound.empty()) {
        // This forgets the deals of other bands as well; the excluded id still stays out.
        lastTenRound.clear();
        collect();
    }
    if (offered.empty()) {
        engine::Debug::LogError("SolvableData: no deal for band " + FormatBand(key));
        return std::nullopt;
    }
    const LevelItem& picked = *offered[size_t(VantorGame::Utils::GetRandomInt(int(offered.size())))];

    if (w >= 1) {
        // Below DP_PROTECT wins the oldest of five ids makes room for the new one; from then on
        // the list grows until a band runs out.
        if (w < statistics.DP_PROTECT && lastTenRound.size() >= kRememberedWhileNovice)
            lastTenRound.erase(lastTenRound.begin());
        lastTenRound.push_back(picked.id);
    }
    engine::Debug::Log("roundId=" + std::to_string(picked.id) + ";lv=" + FormatBand(picked.lv) +
                       ";dp=" + std::to_string(a) + ";win=" + std::to_string(w));
    statistics.SetLastRoundId(picked.id);
    return CardSolvableRound::FromLine(picked.data, picked.id, CardSolvableRound::RoundType::normal);
}
