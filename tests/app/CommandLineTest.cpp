/*
 * Checks ParseCommandLine by feeding it argument lists, without the program's name, and reading
 * the action, options, exit code and error it returns. The accepting tests cover defaults, each
 * group of options and both ways of writing a value; the refusing ones share one table of bad
 * lists. No test touches a file or a window, and none depends on another.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using Action = CommandLine::Action;

// Zero and empty stand for "not given". A typed --frames 0, --seed 0 or --window 0x640 is refused
// further down, so these defaults cannot be confused with a user's choice.
TEST(CommandLine, DefaultsWithoutArguments) {
    CommandLine c = ParseCommandLine({});
    EXPECT_EQ(c.action, Action::Run);
    EXPECT_EQ(c.exitCode(), 0);
    EXPECT_FALSE(c.options.headless);
    EXPECT_EQ(c.options.frames, 0);
    EXPECT_EQ(c.options.seed, 0u);
    EXPECT_EQ(c.options.window, (engine::Vector2Int{0, 0}));
    EXPECT_TRUE(c.options.dataDir.empty() && c.options.assetsDir.empty() && c.options.screenshot.empty());
}

// The seed is 2^64 - 1, the largest 64-bit value: reading it through a signed integer or a double
// would lose it.
TEST(CommandLine, ReadsEveryOption) {
    CommandLine c = ParseCommandLine({"--data-dir", "d", "--assets", "a", "--frames", "120", "--seed",
                                      "18446744073709551615", "--window", "360x640", "--screenshot", "s.png",
                                      "--screen", "UIStatistics"});
    // Stops here on a refusal and prints the parser's own reason, since the option checks below
    // would then only add noise.
    ASSERT_EQ(c.action, Action::Run) << c.error;
    EXPECT_EQ(c.options.dataDir, "d");
    EXPECT_EQ(c.options.assetsDir, "a");
    EXPECT_EQ(c.options.frames, 120);
    EXPECT_EQ(c.options.seed, 18446744073709551615ull);
    EXPECT_EQ(c.options.window, (engine::Vector2Int{360, 640}));
    EXPECT_EQ(c.options.screenshot, "s.png");
    EXPECT_EQ(c.options.screen, "UIStatistics");
}

// Only options that take a value have this form; --headless=yes is among the refused cases.
TEST(CommandLine, TakesValuesAfterAnEqualsSign) {
    CommandLine c = ParseCommandLine({"--headless", "--frames=600", "--window=640x360"});
    ASSERT_EQ(c.action, Action::Run) << c.error;
    EXPECT_TRUE(c.options.headless);
    EXPECT_EQ(c.options.frames, 600);
    EXPECT_EQ(c.options.window, (engine::Vector2Int{640, 360}));
}

TEST(CommandLine, ReadsTheBotOptions) {
    CommandLine c =
        ParseCommandLine({"--headless", "--bot", "--games", "200", "--seed", "1", "--draw", "3", "--daily"});
    ASSERT_EQ(c.action, Action::Run) << c.error;
    EXPECT_TRUE(c.options.bot);
    EXPECT_EQ(c.options.games, 200);
    EXPECT_EQ(c.options.draw, 3);
    EXPECT_TRUE(c.options.daily);
    // Bot play alone must not switch the daily game on.
    EXPECT_FALSE(ParseCommandLine({"--headless", "--bot"}).options.daily);
}

TEST(CommandLine, ReadsTheDeviceAndTheKitServer) {
    CommandLine c = ParseCommandLine({"--device", "android", "--kit-server", "http://127.0.0.1:8080"});
    ASSERT_EQ(c.action, Action::Run) << c.error;
    EXPECT_TRUE(c.options.android);
    EXPECT_EQ(c.options.kitServer, "http://127.0.0.1:8080");

    // The server is optional: the device alone still runs, with an empty address. The reverse, a
    // server without the device, is refused below.
    CommandLine offline = ParseCommandLine({"--device=android"});
    ASSERT_EQ(offline.action, Action::Run) << offline.error;
    EXPECT_TRUE(offline.options.android);
    EXPECT_TRUE(offline.options.kitServer.empty());
    EXPECT_FALSE(ParseCommandLine({}).options.android);
}

// A round trip: a generated deal is written as a line and must parse back to an equal deal, also
// with blanks around it.
TEST(CommandLine, ReadsADealLine) {
    const solver::Deal deal = solver::RandomDeal(5);
    for (const std::string& line :
         {solver::FormatDealLine(deal), "  " + solver::FormatDealLine(deal) + " "}) {
        CommandLine c = ParseCommandLine({"--deal", line});
        ASSERT_EQ(c.action, Action::Run) << c.error;
        EXPECT_EQ(c.options.deal, deal);
    }
}

// Help is found even after other options have been read, and counts as success, unlike a refusal,
// which exits with 2.
TEST(CommandLine, HelpWinsAndExitsZero) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"--frames", "5", "--help"}}) {
        CommandLine c = ParseCommandLine(args);
        EXPECT_EQ(c.action, Action::Help);
        EXPECT_EQ(c.exitCode(), 0);
    }
}

TEST(CommandLine, RefusesBadArgumentsWithExitCodeTwo) {
    // Grouped by kind: unknown words, missing values, numbers out of range or with trailing text,
    // malformed windows, options that do not go together, bad server addresses and bad deals. The
    // long frame count and the long seed both exceed 64 bits, so overflow has to be noticed rather
    // than wrapped. In the last two deals substr(3) drops the first card and its blank, which
    // keeps the count of cards right: "AC" then occurs twice as long as the deal did not begin
    // with it, and "1C" is no card.
    const std::vector<std::vector<std::string>> cases = {
        {"--fast"},
        {"table"},
        {"--frames"},
        {"--frames", "abc"},
        {"--frames", "0"},
        {"--frames", "-5"},
        {"--frames", "12x"},
        {"--frames", "99999999999999999999"},
        {"--seed", "0"},
        {"--seed", "184467440737095516150"},
        {"--window", "360"},
        {"--window", "0x640"},
        {"--window", "360x"},
        {"--window", "x640"},
        {"--window", "360x640x2"},
        {"--window", "99999x640"},
        {"--data-dir"},
        {"--screenshot", ""},
        {"--help=1"},
        {"--headless=yes"},
        {"--headless", "--screenshot", "s.png"},
        {"--bot"},
        {"--headless", "--bot", "--games", "0"},
        {"--headless", "--bot", "--draw", "2"},
        {"--device"},
        {"--device", "ios"},
        {"--device", "android", "--kit-server"},
        {"--device", "android", "--kit-server", "127.0.0.1:8080"},
        {"--device", "android", "--kit-server", "ftp://127.0.0.1"},
        {"--device", "android", "--kit-server", "http://"},
        {"--device", "android", "--kit-server", "http:///remote-config"},
        {"--device", "android", "--kit-server", "http://127.0.0.1:8080/a b"},
        {"--kit-server", "http://127.0.0.1:8080"},
        {"--headless", "--daily"},
        {"--headless", "--bot", "--daily=1"},
        {"--deal"},
        {"--deal", ""},
        {"--deal", "AC 2C 3C"},
        {"--deal", solver::FormatDealLine(solver::RandomDeal(5)) + " AC"},
        {"--deal", "AC " + solver::FormatDealLine(solver::RandomDeal(5)).substr(3)},  // a card twice
        {"--deal", "1C " + solver::FormatDealLine(solver::RandomDeal(5)).substr(3)},
    };
    for (const auto& args : cases) {
        std::string joined;
        // The quotes make an empty argument visible in the trace.
        for (const auto& a : args) joined += "'" + a + "' ";
        SCOPED_TRACE(joined);
        CommandLine c = ParseCommandLine(args);
        EXPECT_EQ(c.action, Action::Fail);
        EXPECT_EQ(c.exitCode(), 2);
        EXPECT_FALSE(c.error.empty());
    }
}

// The two options come in the opposite order to the refused case above, so the conflict must be
// noticed whichever is read first, and the text must name the option at fault.
TEST(CommandLine, ExplainsWhyScreenshotsNeedTheWindow) {
    CommandLine c = ParseCommandLine({"--screenshot", "s.png", "--headless"});
    EXPECT_NE(c.error.find("headless"), std::string::npos) << c.error;
}

}  // namespace
