/*
 * Writes numbered lines through the game's log and through the analytics file, both limited to
 * 1000 bytes, and checks the files left behind. The newest lines are in the plain path, older ones
 * in .1 and the oldest in .2. Reading them from oldest to newest must give consecutive numbers up
 * to the last line written, which shows that rotation drops lines from the old end alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/Debug.h"
#include "services/AnalyticsLog.h"

using testing_support::GameHarness;

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLimit = 1000;
// Enough to overflow all three files: the log's texts have at least 28 bytes with their line ends,
// so 120 lines exceed 3360 bytes, where three files hold 3000.
constexpr int kLines = 120;

// The numbers of the lines written, in the order the kept files hold them: oldest file first.
std::vector<int> KeptLineNumbers(const std::string& path) {
    std::vector<int> numbers;
    const std::regex mark("line ([0-9]+)");
    // A file that does not exist adds nothing, as its first getline fails.
    for (const std::string& file : {path + ".2", path + ".1", path}) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_search(line, match, mark)) numbers.push_back(std::stoi(match[1]));
        }
    }
    return numbers;
}

TEST(LogRotation, TheLogAndTheAnalyticsLinesStartOverPastTheirLimitKeepingTwoOlderFiles) {
    GameHarness h;
    const std::string log = (fs::path(h.dataDir()) / "solitaire.log").string();
    struct Case {
        const char* name;
        std::string path;
        std::function<void()> start;
        std::function<void(int)> write;
        std::function<void()> stop;
    };
    const Case cases[] = {
        {"the log", log,
         [&] {
             engine::Debug::SetStderr(false);
             engine::Debug::SetLogFile(log, kLimit);
         },
         [](int i) { engine::Debug::Log("line " + std::to_string(i) + " of the rotation test"); },
         [] {
             engine::Debug::SetLogFile("");
             engine::Debug::SetStderr(true);
         }},
        {"the analytics lines", AnalyticsLog::FilePath(),
         [&] { h.engine().Service<AnalyticsLog>().SetFileLimit(kLimit); },
         [&](int i) { h.engine().Service<AnalyticsLog>().Write("firebase", "line " + std::to_string(i)); },
         [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        for (int i = 0; i < kLines; ++i) c.write(i);
        // Ends the writing before the files are measured and read.
        c.stop();
        for (const char* suffix : {"", ".1", ".2"}) {
            ASSERT_TRUE(fs::exists(c.path + suffix)) << suffix;
            EXPECT_LE(fs::file_size(c.path + suffix), kLimit) << suffix;
        }
        EXPECT_FALSE(fs::exists(c.path + ".3"));
        std::vector<int> kept = KeptLineNumbers(c.path);
        ASSERT_FALSE(kept.empty());
        // The first kept number must be above 0, and the last one 119, as counting starts at 0.
        EXPECT_GT(kept.front(), 0) << "the oldest lines are dropped";
        EXPECT_EQ(kept.back(), kLines - 1);
        // Each number must follow its neighbour, also across the border between two files, where a
        // line lost or doubled by a rotation would show.
        for (size_t i = 1; i < kept.size(); ++i)
            ASSERT_EQ(kept[i], kept[i - 1] + 1) << "no kept line is lost";
    }
}

}  // namespace
