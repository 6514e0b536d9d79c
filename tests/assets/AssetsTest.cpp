/*
 * Scans the game's sources and prefabs for asset names and then looks each one up in the packaged
 * assets, so a misspelt or deleted asset fails here by name. The fixture gathers the names before
 * each test, and the sprite, texture and localization tests draw on them. The remaining tests
 * validate the templates and limit the total size of the assets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssetScan.h"
#include "GameHarness.h"
#include "engine/Application.h"
#include "engine/Csv.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "flow/GameScenes.h"
#include "screens/SpriteCache.h"
#include "screens/TextCase.h"
#include "screens/TexturePool.h"
#include "screens/UIConstantString.h"

namespace fs = std::filesystem;

namespace {

// The game's names, looked up in the real assets.
class AssetsTest : public ::testing::Test {
  protected:
    // The harness is a member, so it is already constructed when the scans run.
    void SetUp() override {
        RegisterGameComponents();
        ScanSources(SOLITAIRE_SOURCE_DIR, names_);
        ScanTemplates(engine::Resources::root() + "/Prefabs", names_);
    }

    testing_support::GameHarness h_;
    AssetNames names_;
};

TEST_F(AssetsTest, EverySpriteAndTextureNamedExists) {
    // A format listed here added no sprite names, so the loops below would pass without having
    // checked its sprites.
    EXPECT_TRUE(names_.unknownFormats.empty())
        << "card sprite formats the check cannot expand: " << testing::PrintToString(names_.unknownFormats);
    // The bare names are looked up in the cache and the pool, so both are loaded before the loops
    // begin.
    SpriteCache* sprites = SpriteCache::Instance();
    sprites->Init();
    TexturePool* textures = TexturePool::Instance();
    textures->LoadAllTextures();
    for (const std::string& name : names_.sprites) EXPECT_TRUE(sprites->GetSprite(name)) << "sprite " << name;
    for (const std::string& path : names_.spritePaths)
        EXPECT_TRUE(engine::Resources::LoadSprite(path)) << "sprite " << path;
    for (const std::string& name : names_.textures)
        EXPECT_TRUE(textures->GetTexture(name)) << "texture " << name;
    for (const std::string& path : names_.texturePaths)
        EXPECT_TRUE(engine::Resources::LoadTexture(path)) << "texture " << path;
}

TEST_F(AssetsTest, EveryLocalizationKeyHasATextInEveryLanguage) {
    // The scan finds only keys written as literals in the call. Keys held in constants are added
    // by hand, and the set absorbs repeats.
    std::set<std::string> keys = names_.localizationKeys;
    for (const std::string* key :
         {&UIConstantString::RATE_3_STAR_TIP, &UIConstantString::RATE_5_STAR_TIP,
          &UIConstantString::DAILY_SOLVED, &UIConstantString::DAILY_UNSOLVED,
          &UIConstantString::NOTIFICATION_UNFINISH, &UIConstantString::NOTIFICATION_DAILY_GAME,
          &UIConstantString::STATS_RESET_TIP, &UIConstantString::GAME_NAME, &UIConstantString::INVITE_TITLE,
          &UIConstantString::INVITE_FRIENDS_MESSAGE, &UIConstantString::DAILY_CHALLENGE_NO_NET,
          &UIConstantString::QUIT_GAME, &UIConstantString::APPLY_BACKDROP,
          &UIConstantString::VIDEO_NOT_READY})
        keys.insert(*key);

    // The engine's table falls back to English for an empty cell, so the cells are read here.
    std::string text;
    ASSERT_TRUE(engine::Resources::LoadText("Localization", text));
    std::vector<engine::CsvRow> rows;
    std::string error;
    ASSERT_TRUE(engine::ParseCsv(text, rows, error)) << error;
    // Holds pointers into rows, which must not change while the map is in use. When a key is
    // repeated, emplace keeps its first row.
    std::map<std::string, const engine::CsvRow*> byKey;
    for (const engine::CsvRow& row : rows) byKey.emplace(row[0], &row);

    for (const std::string& key : keys) {
        // Both look-ups use the lower-case key, so a table row whose key has capitals is not found
        // in byKey.
        const std::string lower = TextCase::ToLower(key);
        EXPECT_TRUE(engine::Localization::Exists(lower)) << "key \"" << lower << "\"";
        auto it = byKey.find(lower);
        if (it == byKey.end()) continue;
        // Column 0 is the key, and the header row sets how many languages there are. A row shorter
        // than the header fails once for each missing cell; the size test comes first so that such
        // a cell is never read.
        for (size_t column = 1; column < rows[0].size(); ++column)
            EXPECT_TRUE(column < it->second->size() && !(*it->second)[column].empty())
                << "key \"" << lower << "\" has no " << rows[0][column] << " text";
    }
}

TEST_F(AssetsTest, EveryTemplateIsSound) {
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // problems found.
    EXPECT_EQ(engine::Templates::ValidateAll(), std::vector<std::string>{});
}

TEST_F(AssetsTest, AssetsStayUnderThirtyMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(engine::Application::assetsPath()))
        if (entry.is_regular_file()) bytes += entry.file_size();
    // The limit is in decimal megabytes, and a total of exactly 30,000,000 bytes already fails.
    EXPECT_LT(bytes, 30'000'000u);
}

}  // namespace
