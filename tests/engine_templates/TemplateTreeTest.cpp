/*
 * Feeds malformed template texts to ParseTemplate and awkward numbers to TemplateProperties, and
 * checks the exact complaint or the fallback value that comes back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TemplateProperties.h"
#include "engine/TemplateTree.h"

using namespace engine;

namespace {

TEST(TemplateTreeTest, ShapeErrorsNameTheObject) {
    const struct {
        const char* text;
        // The name "T" passed to ParseTemplate stands in for a root without a name; a named root
        // gives 'A/B', and a nameless child is shown by its index, as in 'T/children[0]'.
        const char* error;
    } cases[] = {
        {R"([1, 2])", "'T': is not an object"},
        {R"({"children": [{"active": true}]})", "'T/children[0]': has no 'name'"},
        {R"({"name": "A", "children": [{"name": "B", "postion": [0, 0]}]})", "'A/B': unknown key 'postion'"},
        {R"({"rect": {"size": [1, 2, 3]}})", "'T': 'rect.size' must be [x, y]"},
        {R"({"rect": {"sise": [1, 2]}})", "'T': unknown key 'rect.sise'"},
        {R"({"rect": {}, "position": [0, 0]})", "'T': has 'position' and 'rect'"},
        {R"({"scale": [1]})", "'T': 'scale' must be [x, y] or [x, y, z]"},
        {R"({"active": 1})", "'T': 'active' must be true or false"},
        {R"({"components": [{"label": "x"}]})", "'T': component 0 must be an object with a \"type\" text"},
        {R"({"children": [{"template": "Prefabs/X", "components": []}]})",
         "'T/children[0]': unknown key 'components' in a nested template's overrides"},
        {R"({"template": "Prefabs/X"})", "'T': unknown key 'template'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        ParseTemplate(c.text, "T", errors);
        // Stops the test on a wrong count, because the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << c.text << "\n" << ::testing::PrintToString(errors);
        // rfind from position 0 finds the text only at the very start, so a message may go on
        // after the expected part.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    }
}

TEST(TemplatePropertiesTest, NumbersOutOfTheirTypesRangeReadAsAbsent) {
    const auto json = nlohmann::ordered_json::parse(
        R"({"huge": 1e300, "big": 1e10, "third": 3.7, "negative": -2, "far": [1e300, 1], "near": [1, 2]})");
    const TemplateProperties p(json);
    EXPECT_EQ(p.GetFloat("huge", 5), 5);
    EXPECT_EQ(p.GetInt("big", 5), 5);
    EXPECT_EQ(p.GetInt("third", 5), 3);
    EXPECT_EQ(p.GetInt("negative", 5), -2);
    // One component beyond float range rejects the whole vector: the result is {9, 9}, not {9, 1}.
    EXPECT_EQ(p.GetVector2("far", {9, 9}), (Vector2{9, 9}));
    EXPECT_EQ(p.GetVector3("far", {9, 9, 9}), (Vector3{9, 9, 9}));
    EXPECT_EQ(p.GetVector2("near"), (Vector2{1, 2}));
}

}  // namespace
