/*
 * Asks the headless platform for several window sizes, through the constructor and through
 * SetWindowSize, and expects the same capped size from both.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"

namespace {

using engine::Vector2Int;

TEST(WindowCap, TheHeadlessWindowKeepsItsShapeWithinTheOffscreenMaximum) {
    struct Case {
        Vector2Int asked, given;
    };
    // The longer side is cut to 4096 and the other follows: 16384x8192 is divided by 4. For 5000x1
    // the short side stays at 1 rather than rounding to 0.
    const Case cases[] = {
        {{720, 1280}, {720, 1280}},    {{4096, 4096}, {4096, 4096}}, {{16384, 16384}, {4096, 4096}},
        {{16384, 8192}, {4096, 2048}}, {{5000, 1}, {4096, 1}},       {{1, 100000}, {1, 4096}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked.x) + "x" + std::to_string(c.asked.y));
        EXPECT_EQ(platform::HeadlessPlatform(c.asked).WindowSize(), c.given);
        platform::HeadlessPlatform resized;
        resized.SetWindowSize(c.asked);
        EXPECT_EQ(resized.WindowSize(), c.given);
    }
}

}  // namespace
