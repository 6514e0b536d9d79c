/*
 * Checks the table of translated texts: how it is read, which language a text comes from and what
 * is left when the table is unusable. Each test writes its own Localization.csv into the resources
 * and then asks through the static Localization calls. Since that state belongs to the running
 * engine, a test that needs a fresh load restarts the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/Localization.h"

using engine::Localization;
using engine_services_test::ServiceTest;

namespace {

struct LocalizationTest : ::testing::Test, ServiceTest {
    void WriteTable(const std::string& csv) {
        engine_services_test::WriteFile(resources() / "Localization.csv", csv);
    }
};

// The gaps are deliberate: "help" has an empty Chinese field, and the row "short" ends after
// English, so both kinds of missing text must fall back.
const char* const kTable =
    "KEY,English,ChineseTraditional,French\r\n"
    "play,Play,開始,Jouer\r\n"
    "score,\"Score: {0}, best {1}\",分數,\"Le \"\"score\"\"\"\r\n"
    "help,\"Line one\nLine two\",,Aide\r\n"
    "short,Only English\r\n";

TEST_F(LocalizationTest, ReadsTheTableInTheFirstLanguage) {
    WriteTable(kTable);
    EXPECT_TRUE(Localization::Load());
    EXPECT_EQ(Localization::knownLanguages(),
              (std::vector<std::string>{"English", "ChineseTraditional", "French"}));
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(Localization::Get("score"), "Score: {0}, best {1}");
    EXPECT_EQ(Localization::Get("help"), "Line one\nLine two");
    EXPECT_TRUE(Localization::Exists("play"));
    // Keys are matched with their case.
    EXPECT_FALSE(Localization::Exists("Play"));
    EXPECT_EQ(Localization::Get("absent"), "");
}

TEST_F(LocalizationTest, OtherLanguagesFallBackToTheFirstWhereEmpty) {
    WriteTable(kTable);
    // An unknown language is refused and leaves the current one in place. Load is not called in
    // this test, so the table has to be read on first use.
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::language(), "English");
    ASSERT_TRUE(Localization::SetLanguage("French"));
    EXPECT_EQ(Localization::Get("score"), "Le \"score\"");
    EXPECT_EQ(Localization::Get("short"), "Only English");
    ASSERT_TRUE(Localization::SetLanguage("ChineseTraditional"));
    EXPECT_EQ(Localization::Get("play"), "開始");
    EXPECT_EQ(Localization::Get("help"), "Line one\nLine two");
}

TEST_F(LocalizationTest, ABrokenOrMissingTableStaysEmptyAndIsLogged) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"KEY,English\nplay,\"Play\n", "Localization: malformed table"},
        {"play,Play\nquit,Quit\n", "Localization: the table lacks its header"},
        {"", "Localization: the table lacks its header"},
    };
    for (const auto& [csv, line] : cases) {
        // A restart drops the table of the case before, so that the new file is read.
        StopEngine();
        StartEngine();
        WriteTable(csv);
        EXPECT_FALSE(Localization::Load()) << csv;
        EXPECT_EQ(Localization::Get("play"), "") << csv;
        EXPECT_TRUE(Localization::knownLanguages().empty());
        EXPECT_EQ(Localization::language(), "");
        // One line in spite of the further queries above: a failed load is not logged again by
        // each of them.
        EXPECT_EQ(LogCount(line), 1) << csv;
        // Two cases expect the same line, so the count has to begin at zero for each.
        log.clear();
    }
    std::filesystem::remove(resources() / "Localization.csv");
    StopEngine();
    StartEngine();
    EXPECT_FALSE(Localization::Load());
    EXPECT_EQ(LogCount("Resources: missing text 'Localization'"), 1);
}

TEST_F(LocalizationTest, AHugeKeyGivenTwiceIsLoggedShort) {
    const std::string key(100000, 'k');
    WriteTable("KEY,English\r\n" + key + ",one\r\n" + key + ",two\r\n");
    EXPECT_TRUE(Localization::Load());
    // The first of two rows with the same key wins.
    EXPECT_EQ(Localization::Get(key), "one");
    EXPECT_EQ(LogCount("appears twice"), 1);
    // The key alone has 100000 characters, so the line can hold only a part of it.
    for (const std::string& line : log) EXPECT_LT(line.size(), 1000u);
}

}  // namespace
