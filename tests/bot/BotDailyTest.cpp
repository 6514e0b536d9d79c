// Runs the built program's bot on daily games and reads what it left in the preference store.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Positive entries of a stored month list such as "[0,750,0]".
int PositiveScores(const std::string& list) {
    int count = 0;
    // Drops the opening bracket; the guard is needed because substr(1) throws on an empty string.
    // The closing bracket may stay, as atoi stops at it: "0]" reads as 0.
    std::stringstream in(list.substr(list.empty() ? 0 : 1));
    for (std::string item; std::getline(in, item, ',');)
        if (std::atoi(item.c_str()) > 0) ++count;
    return count;
}

TEST(BotDaily, EachDailyWinOfTheBotLeavesACrownOnADayOfItsOwn) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    const fs::path dir = fs::path(::testing::TempDir()) / ("solitaire_bot_daily_" + std::to_string(getpid()));
    fs::remove_all(dir);
    const std::string command =
        "\"" SOLITAIRE_BINARY "\" --headless --bot --daily --games 8 --seed 1 --data-dir \"" +
        (dir / "data").string() + "\" > \"" + (dir / "out.txt").string() + "\" 2>/dev/null";
    // The shell opens out.txt before it starts the program, so the directory must exist by then.
    fs::create_directories(dir);
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, hence the macros.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream out(dir / "out.txt");
    std::stringstream text;
    text << out.rdbuf();
    std::smatch report;
    const std::string summary = text.str();
    // Matches only a report of 8 games and no violations, and captures the wins.
    ASSERT_TRUE(std::regex_search(summary, report, std::regex(R"("games":8,"wins":(\d+),.*"violations":0)")))
        << summary;
    // How many of the day's deals this bot wins depends on the date; each win must be a crown.
    const int wins = std::stoi(report[1]);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir / "data" / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, text_value FROM prefs", -1, &query, nullptr), SQLITE_OK);
    // Stays -1 if the store has no allTimeCrown row, which no number of wins can equal.
    int crowns = -1, solvedDays = 0;
    // regex_match needs the whole key to fit, such as "2026_1", so longer keys that merely contain
    // a month are passed over.
    const std::regex month(R"(\d{4}_\d{1,2})");
    while (sqlite3_step(query) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        const unsigned char* value = sqlite3_column_text(query, 1);
        const std::string stored = value ? reinterpret_cast<const char*>(value) : "";
        if (key == "allTimeCrown") crowns = std::atoi(stored.c_str());
        if (std::regex_match(key, month)) solvedDays += PositiveScores(stored);
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    EXPECT_EQ(crowns, wins);
    // Two wins on one day would fill a single list entry and leave this sum below the wins.
    EXPECT_EQ(solvedDays, wins) << "each win on a day of its own";
    fs::remove_all(dir);
}

}  // namespace
