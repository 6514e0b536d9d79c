/*
 * Checks that the sprite cache gives nothing for a name held by two files, just as for an unknown
 * one. SetUp builds a small temporary asset tree, and the test boots a harness on it before
 * filling the cache with Init.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameHarness.h"
#include "screens/SpriteCache.h"

namespace fs = std::filesystem;
using testing_support::GameHarness;

namespace {

// Assets whose folder UI holds "dup" twice (in two sub-folders) and "one" once.
class SpriteCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path picture = fs::path(SOLITAIRE_ASSETS_DIR) / "Resources/UI/Common/star_on.png";
        assets_ = testing_support::MakeTempDir("sprite-cache-test");
        // One picture serves for all three files, since only their names and folders matter.
        for (const char* file : {"UI/A/dup.png", "UI/B/dup.png", "UI/A/one.png"}) {
            const fs::path target = fs::path(assets_) / "Resources" / file;
            fs::create_directories(target.parent_path());
            fs::copy_file(picture, target);
        }
    }
    void TearDown() override { fs::remove_all(assets_); }

    std::string assets_;
};

TEST_F(SpriteCacheTest, SharedNameIsEmptyLikeMissingName) {
    GameHarness::Options options;
    options.assetsPath = assets_;
    GameHarness h(options);
    SpriteCache* cache = SpriteCache::Instance();
    cache->Init();
    // Both files called dup are loaded and counted, so the empty result below comes from the
    // lookup, not from a skipped file.
    EXPECT_EQ(cache->sprites.size(), 3u);
    ASSERT_TRUE(cache->GetSprite("one"));
    EXPECT_EQ(cache->GetSprite("one")->name, "one");
    EXPECT_FALSE(cache->GetSprite("dup"));
    EXPECT_FALSE(cache->GetSprite("none"));
}

}  // namespace
