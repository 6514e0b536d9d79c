// Reads a data directory's preference store after a kill and checks that its records agree with
// each other, as they do between any two events: prints a summary and fails naming what broke.
//   store_check DATA_DIR
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Reads the whole table into strings keyed by preference name. A store that cannot be opened ends
// the program with status 2, which sets it apart from status 1 for records that disagree.
std::map<std::string, std::string> ReadStore(const std::string& path) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "store_check: cannot open %s\n", path.c_str());
        std::exit(2);
    }
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, int_value, text_value FROM prefs", -1, &select, nullptr);
    // If the query cannot be prepared, for instance because the table does not exist, the
    // statement stays null and the store reads as empty.
    while (select && sqlite3_step(select) == SQLITE_ROW) {
        auto text = [&](int column) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
            // The text is fetched before its length, so that the byte count belongs to the
            // converted text; a null column becomes an empty string.
            return p ? std::string(p, size_t(sqlite3_column_bytes(select, column))) : std::string();
        };
        // Kind 0 holds its value in the integer column and is turned into text, so callers handle
        // one type only.
        values[text(0)] =
            sqlite3_column_int(select, 1) == 0 ? std::to_string(sqlite3_column_int(select, 2)) : text(3);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return values;
}

// Parsing without exceptions lets a missing, damaged or non-object record come back as an empty
// object, whose figures then all read as 0.
Json Record(const std::map<std::string, std::string>& store, const std::string& key) {
    auto it = store.find(key);
    Json json = it == store.end() ? Json::object() : Json::parse(it->second, nullptr, false);
    return json.is_object() ? json : Json::object();
}

// The field must be known to exist before it is indexed, since the record is const and indexing
// cannot add it. Anything but an integer counts as 0.
int Int(const Json& record, const char* field) {
    return record.contains(field) && record[field].is_number_integer() ? record[field].get<int>() : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_check DATA_DIR\n");
        return 2;
    }
    const auto store = ReadStore(std::string(argv[1]) + "/prefs.db");
    const Json career = Record(store, "DataStatistics");
    const Json draw1 = Record(store, "draw1ModelStats"), draw3 = Record(store, "draw3ModelStats");
    const int played = Int(draw1, "gamePlayed") + Int(draw3, "gamePlayed");
    const int won = Int(draw1, "gameWon") + Int(draw3, "gameWon");
    auto text = [&](const std::string& key) {
        auto it = store.find(key);
        return it == store.end() ? std::string() : it->second;
    };

    std::vector<std::string> piles = {"CardDeck", "CardDraw"};
    for (int i = 0; i < 4; ++i) piles.push_back("CardSite_" + std::to_string(i));
    for (int i = 7; i <= 13; ++i) piles.push_back("CardAnchor_" + std::to_string(i));
    int present = 0, cards = 0;
    std::array<int, 52> seen{};
    for (const std::string& pile : piles) {
        const std::string saved = text("SaveHistory_" + pile);
        if (saved.empty()) continue;
        ++present;
        const Json json = Json::parse(saved, nullptr, false);
        // An unreadable pile has already been counted as present but adds no cards, so the total
        // falls short of 52.
        if (!json.is_object() || !json.contains("cards") || !json["cards"].is_array()) continue;
        for (const Json& card : json["cards"]) {
            // Suits count from 0 and ranks from 1: suit 2 with rank 5 gives 2 * 13 + 5 - 1 = 30. A
            // card met a second time does not raise the total.
            const int index = Int(card, "suit") * 13 + Int(card, "rank") - 1;
            if (index >= 0 && index < 52 && ++seen[size_t(index)] == 1) ++cards;
        }
    }
    const bool saved = !text("Stats").empty();
    const int mode = text("cardMode").empty() ? 1 : std::stoi(text("cardMode"));
    const Json& modeStats = mode == 1 ? draw1 : draw3;
    const bool lastWon = modeStats.contains("lastGameResult") && modeStats["lastGameResult"] == true;

    std::printf(
        R"({"played":%d,"won":%d,"playtimes":%d,"winTimesForGift":%d,"saved":%s,"piles":%d,"cards":%d})"
        "\n",
        played, won, Int(career, "playtimes"), Int(career, "winTimesForGift"), saved ? "true" : "false",
        present, cards);
    std::vector<std::string> broken;
    if (Int(career, "playtimes") != played)
        broken.push_back("the career's games differ from the modes' games");
    if (Int(career, "winTimesForGift") != won)
        broken.push_back("the career's wins differ from the modes' wins");
    // A whole save has all 13 piles (2 + 4 + 7), 52 different cards and a game type.
    if (saved && (present != int(piles.size()) || cards != 52 || text("SaveHistory_GameType").empty()))
        broken.push_back("the saved game is partly written");
    if (!saved && present != 0) broken.push_back("piles are saved without their figures");
    // A won game leaves no save behind, and a store without any counted game has nothing to
    // explain; otherwise the missing save is an error.
    if (!saved && played > 0 && !lastWon)
        broken.push_back("no game is saved, yet the last game counted was not won");
    for (const std::string& what : broken) std::fprintf(stderr, "store_check: %s\n", what.c_str());
    return broken.empty() ? 0 : 1;
}
