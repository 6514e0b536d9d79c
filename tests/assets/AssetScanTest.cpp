/*
 * Writes a small source file and a template to a temporary directory, scans both and compares the
 * names found with those expected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AssetScan.h"
#include "GameHarness.h"

namespace fs = std::filesystem;

namespace {

TEST(AssetScanTest, FindsLookupsFormatsAndTemplateProperties) {
    const fs::path dir = testing_support::MakeTempDir("asset-scan-test");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // scan reads it.
    std::ofstream(dir / "Code.cpp") << R"(
        auto a = cache->GetSprite("Card-Front");
        auto b = Format("Card-Back-BG-{0:D2}", n);
        auto c = Format("Card-Color-{0}-s2", suit);
        auto d = engine::Resources::LoadTexture("Textures/UI/BG/" + name);
        auto e = VantorGame::Utils::GetLocalizationValue("Video isn't ready yet.\nPlease try again later.");
        auto f = Format("Card-Mystery-{0}", n);
        auto g = engine::Resources::LoadSprite("UI/Common/panel");
    )";
    std::ofstream(dir / "Dialog.json") << R"({"components": [
        {"type": "Button", "pressedSprite": "UI/Common/btn_blue"},
        {"type": "LocalizedText", "key": "quit game"},
        {"type": "RawImage", "texture": "Textures/UI/ad_tip_new"}]})";
    AssetNames names;
    // Both scans get the same directory, since their extensions keep them apart.
    ScanSources(dir.string(), names);
    ScanTemplates(dir.string(), names);
    fs::remove_all(dir);

    EXPECT_TRUE(names.sprites.contains("Card-Front"));
    EXPECT_TRUE(names.sprites.contains("Card-Back-BG-01") && names.sprites.contains("Card-Back-BG-12"));
    EXPECT_FALSE(names.sprites.contains("Card-Back-BG-13"));
    EXPECT_TRUE(names.sprites.contains("Card-Color-Clubs-s2"));
    EXPECT_EQ(names.unknownFormats, std::set<std::string>{"Card-Mystery-{0}"});
    // The source passes the folder plus a variable, so this name can come only from expanding the
    // backdrop folder.
    EXPECT_TRUE(names.texturePaths.contains("Textures/UI/BG/BG08"));
    EXPECT_TRUE(names.texturePaths.contains("Textures/UI/ad_tip_new"));
    EXPECT_EQ(names.spritePaths, (std::set<std::string>{"UI/Common/btn_blue", "UI/Common/panel"}));
    // The raw string puts a backslash and an n into the file; the real newline expected here shows
    // that the escape was decoded.
    EXPECT_EQ(names.localizationKeys,
              (std::set<std::string>{"Video isn't ready yet.\nPlease try again later.", "quit game"}));
}

}  // namespace
