/*
 * Tests that engine::Resources turns extensionless paths below the Resources folder into sprites,
 * textures and texts, and that it answers bad paths with an empty result and a log line. The
 * fixture starts a headless engine through ServiceTest, then writes a small tree of files for the
 * lookups to find. Failures are judged twice, by the returned value and by the number of captured
 * log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/Resources.h"

using engine::Resources;
using engine_services_test::PngHeader;
using engine_services_test::ServiceTest;
using engine_services_test::WriteFile;

namespace {

// The ServiceTest base is built before this constructor's body, so the engine is already running
// when the files are written. GoogleTest makes a new fixture for each test, so directory and log
// start afresh and exact log counts hold.
struct ResourcesTest : ::testing::Test, ServiceTest {
    ResourcesTest() {
        WriteFile(resources() / "UI/Common/button.png", PngHeader(40, 20));
        WriteFile(resources() / "UI/Common/Icons/star.png", PngHeader(8, 8));
        WriteFile(resources() / "UI/Common/notes.txt", "not a picture");
        WriteFile(resources() / "UI/a.png", PngHeader(2, 2));
        // The manifest lies in UI, while the pictures it names are in folders below. The text
        // given for "star" is no list of four borders and makes that entry malformed.
        WriteFile(resources() / "UI/slices.json", R"({"button": [1, 2, 3, 4.5], "star": "bad"})");
        WriteFile(resources() / "Backgrounds/b.png", PngHeader(4, 4));
        WriteFile(resources() / "Backgrounds/a.jpg", "jpeg bytes");
        WriteFile(resources() / "Notes/readme.txt", "from txt");
        WriteFile(resources() / "Notes/readme.json", "from json");
        WriteFile(resources() / "Levels/levels.json", "[1, 2]");
        WriteFile(resources() / "Data/table.csv", "a,b");
        WriteFile(resources() / "Data/raw", "bare");
        // A real file just above the Resources root, so a path that escapes would find something.
        WriteFile(assets() / "secret.txt", "outside");
    }

    // Keeps the order of the list, so comparing the names checks the order too.
    static std::vector<std::string> Names(const auto& list) {
        std::vector<std::string> names;
        for (const auto& item : list) names.push_back(item->name);
        return names;
    }
};

TEST_F(ResourcesTest, LoadSpriteTakesTheWholePictureAndItsBorder) {
    engine::SpritePtr button = Resources::LoadSprite("UI/Common/button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->name, "button");
    EXPECT_EQ(button->pixels, (engine::Rect{0, 0, 40, 20}));
    EXPECT_EQ(button->pixelsPerUnit, 2);
    // 40 pixels at 2 pixels per unit make 20 units.
    EXPECT_EQ(button->size().x, 20);
    EXPECT_EQ(button->size().y, 10);
    EXPECT_EQ(std::vector<float>(button->border, button->border + 4), (std::vector<float>{1, 2, 3, 4.5f}));
    // Equal pointers: a second load gives the same object.
    EXPECT_EQ(Resources::LoadSprite("UI/Common/button"), button);

    engine::SpritePtr star = Resources::LoadSprite("UI/Common/Icons/star");
    ASSERT_TRUE(star);
    EXPECT_FALSE(star->sliced());
    EXPECT_EQ(LogCount("star"), 1);  // the malformed manifest entry
}

TEST_F(ResourcesTest, FoldersLoadRecursivelyInPathOrder) {
    // Order follows the whole path by byte value: "UI/Common/Icons" precedes "UI/Common/button"
    // because 'I' sorts before 'b', and "UI/Common" precedes "UI/a" because 'C' sorts before 'a'.
    EXPECT_EQ(Names(Resources::LoadAllSprites("UI")), (std::vector<std::string>{"star", "button", "a"}));
    EXPECT_EQ(Names(Resources::LoadAllSprites("UI/Common/Icons")), (std::vector<std::string>{"star"}));
    EXPECT_EQ(Resources::LoadAllSprites("UI")[1], Resources::LoadSprite("UI/Common/button"));
    EXPECT_EQ(Names(Resources::LoadAllTextures("Backgrounds")), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ResourcesTest, TexturesArePngOrJpg) {
    engine::TexturePtr png = Resources::LoadTexture("Backgrounds/b");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 4);
    EXPECT_EQ(png, Resources::LoadTexture("Backgrounds/b"));
    ASSERT_TRUE(Resources::LoadTexture("Backgrounds/a"));
    EXPECT_EQ(Resources::LoadTexture("Backgrounds/a")->name, "a");
}

TEST_F(ResourcesTest, TextTriesTxtJsonCsvThenTheBarePath) {
    const std::vector<std::pair<std::string, std::string>> cases = {{"Notes/readme", "from txt"},
                                                                    {"Levels/levels", "[1, 2]"},
                                                                    {"Data/table", "a,b"},
                                                                    {"Data/raw", "bare"}};
    for (const auto& [path, expected] : cases) {
        std::string text;
        EXPECT_TRUE(Resources::LoadText(path, text)) << path;
        EXPECT_EQ(text, expected) << path;
    }
}

TEST_F(ResourcesTest, MissingResourcesAnswerEmptyAndAreLoggedOnce) {
    // Starts filled, so the check after the loop proves that a failed load clears the text.
    std::string text = "stale";
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_FALSE(Resources::LoadSprite("UI/none"));
        // The file exists, but only as .txt, which is no sprite.
        EXPECT_FALSE(Resources::LoadSprite("UI/Common/notes"));
        EXPECT_FALSE(Resources::LoadTexture("Backgrounds/none"));
        EXPECT_FALSE(Resources::LoadText("Notes/none", text));
        EXPECT_TRUE(Resources::LoadAllSprites("Nowhere").empty());
    }
    EXPECT_EQ(text, "");
    for (const char* line :
         {"Resources: missing sprite 'UI/none'", "Resources: missing sprite 'UI/Common/notes'",
          "Resources: missing texture 'Backgrounds/none'", "Resources: missing text 'Notes/none'",
          "Resources: missing folder 'Nowhere'"})
        EXPECT_EQ(LogCount(line), 1) << line;
}

TEST_F(ResourcesTest, PathsOutsideTheRootAreRefused) {
    const std::string outside = (assets() / "secret").string();
    // Climbs out at once, climbs out through an existing folder, and names an absolute path.
    for (const std::string& path : {std::string("../secret"), std::string("UI/../../secret"), outside}) {
        std::string text;
        EXPECT_FALSE(Resources::LoadText(path, text)) << path;
        EXPECT_TRUE(Resources::LoadAllTextures(path).empty()) << path;
        // Two different loaders were refused this path, yet one line is logged.
        EXPECT_EQ(LogCount("Resources: refused path '" + path + "'"), 1) << path;
    }
}

}  // namespace
