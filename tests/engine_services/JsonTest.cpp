/*
 * Checks that ParseJson answers bad text with a discarded value, for both the plain and the
 * ordered JSON type.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"

namespace {

std::string Nested(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

TEST(JsonTest, TextThatIsNotJsonOrNestsTooDeepIsDiscardedWithoutThrowing) {
    struct Case {
        std::string text;
        bool discarded;
    };
    // The depth limit is tested on both sides; 1e999 is well-formed but too large for a double.
    const Case cases[] = {
        {R"({"a":[1,{"b":2}]})", false},
        {Nested(engine::kMaxJsonDepth), false},
        {Nested(engine::kMaxJsonDepth + 1), true},
        {Nested(200000), true},
        {"1e999", true},
        {R"({"a":)", true},
        {"", true},
        {"\xff\xfe", true},
    };
    for (const Case& c : cases) {
        // The deepest case is 400000 characters long, too much for a trace.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(engine::ParseJson(c.text).is_discarded(), c.discarded);
        EXPECT_EQ(engine::ParseJson<nlohmann::ordered_json>(c.text).is_discarded(), c.discarded);
    }
}

}  // namespace
