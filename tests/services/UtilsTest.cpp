/*
 * Checks the shared helpers for text, numbers, lists, distance and time. The pure ones are called
 * directly, while those that need localization, the clock or the scheduler run inside a
 * GameHarness, which must be alive before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "engine/Scheduler.h"
#include "services/Utils.h"

using testing_support::GameHarness;
using VantorGame::Utils;

TEST(Utils, FormatTimeDoesNotWrapMinutes) {
    // Minutes keep counting past the hour: 3700 seconds is 61 * 60 + 40, hence 61:40 and not
    // 1:01:40.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3600, "60:00"}, {3700, "61:40"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(Utils::FormatTime(seconds), text) << seconds;
}

TEST(Utils, ParserIntFallsBackOnAnythingButADecimalInteger) {
    // The fallback 9 differs from every valid result here, so a 9 can only mean the text was
    // refused. A leading space or trailing letter is enough for that.
    const std::pair<const char*, int> cases[] = {{"42", 42}, {"-7", -7}, {"+3", 3}, {"", 9},
                                                 {"4x", 9},  {"x", 9},   {" 1", 9}};
    for (auto [text, value] : cases) EXPECT_EQ(Utils::ParserInt(text, 9), value) << text;
}

TEST(Utils, FormatColorTextRemovesColourTags) {
    EXPECT_EQ(Utils::FormatColorText("[ff0000]Red[-] and [00ff00]green[-]"), "Red and green");
    EXPECT_EQ(Utils::FormatColorText("[short] stays"), "[short] stays");
}

TEST(Utils, LocalizationOfAMissingKeyIsTheKeyAsGiven) {
    GameHarness h;
    EXPECT_EQ(Utils::GetLocalizationValue("No Such Key Here"), "No Such Key Here");
    EXPECT_EQ(Utils::GetLocalizationValue("An unfinished game"), "An unfinished game is waiting for you!");
}

TEST(Utils, ShuffleKeepsTheItemsAndLeavesTinyListsAlone) {
    GameHarness h;
    std::vector<int> none, one{7}, many{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Utils::Shuffle(none);
    Utils::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    // Shuffle works in place, so a copy is shuffled and the original kept for comparison. Sorting
    // the copy afterwards tests its contents, not its order.
    auto shuffled = many;
    Utils::Shuffle(shuffled);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
}

TEST(Utils, IsVeryCloseBelowTheSquaredThreshold) {
    // The distances square to 0.0009 and 0.0016, so the threshold lies between these two.
    EXPECT_TRUE(Utils::IsVeryClose({0, 0, 0}, {0.03f, 0, 0}));
    EXPECT_FALSE(Utils::IsVeryClose({0, 0, 0}, {0.04f, 0, 0}));
}

TEST(Utils, UnixTimeFollowsTheClock) {
    GameHarness h;
    // The harness starts its clock at a fixed time, which makes exact values testable.
    EXPECT_EQ(Utils::GetUnixTime(), 1767268800);
    EXPECT_EQ(Utils::GetTimeStamp(), Utils::GetUnixTime());
    h.clock().Advance(90);
    EXPECT_EQ(Utils::GetUnixTime(), 1767268800 + 90);
    EXPECT_EQ(Utils::TimeStampToDateTime(0).year, 1970);
}

TEST(Utils, DoWaitForCallsBackAfterTheDelay) {
    GameHarness h;
    int calls = 0;
    engine::Scheduler::Start(Utils::DoWaitFor(0.5f, [&] { ++calls; }));
    // 0.4 seconds is short of the 0.5 second delay; the further 0.2 brings the total to 0.6 and
    // past it.
    h.RunSeconds(0.4);
    EXPECT_EQ(calls, 0);
    h.RunSeconds(0.2);
    EXPECT_EQ(calls, 1);
}
