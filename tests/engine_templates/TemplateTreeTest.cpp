#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TemplateTree.h"

using namespace engine;

namespace {

TEST(TemplateTreeTest, ShapeErrorsNameTheObject) {
    const struct {
        const char* text;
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
        ASSERT_EQ(errors.size(), 1u) << c.text << "\n" << ::testing::PrintToString(errors);
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    }
}

}  // namespace
