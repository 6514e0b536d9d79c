/*
 * Tests the texture pool's colour helpers on small hand-made inputs and its lookup by name on the
 * game's real backdrops. The helpers are static and need no boot; the pool test starts a harness
 * and loads the textures first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "GameHarness.h"
#include "engine/PixelImage.h"
#include "engine/Resources.h"
#include "screens/TexturePool.h"

namespace {

// Packed as red, green, blue, alpha from the highest byte down: kBlue is half transparent and
// kClearRed fully.
constexpr std::uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ff80, kClearRed = 0xff000000;

TEST(TexturePoolTest, ColoursByFrequencyTiesInFirstSeenOrderClearPixelsLeftOut) {
    engine::PixelImage image;
    image.width = 4;
    image.height = 2;
    // Blue occurs three times, green and red twice each. Green comes first of the two because it
    // is seen first, and the pixel with zero alpha is not counted.
    image.pixels = {kGreen, kClearRed, kRed, kBlue, kBlue, kRed, kGreen, kBlue};
    EXPECT_EQ(TexturePool::CollectTextureColors(image), (std::vector<std::uint32_t>{kBlue, kGreen, kRed}));
}

TEST(TexturePoolTest, BlackAndWhiteTruncatesLuminanceAndAlpha) {
    const std::vector<engine::Color> greys =
        TexturePool::CollectBlackAndWhite({0xffffffff, 0x6496c8ff, 0x00000000});
    ASSERT_EQ(greys.size(), 3u);
    EXPECT_EQ(greys[0], (engine::Color{1, 1, 1, 229 / 255.0f}));
    // 0.2126*100 + 0.7152*150 + 0.0722*200 = 142.98; 0.9*255 = 229.5
    EXPECT_EQ(greys[1], (engine::Color{142 / 255.0f, 142 / 255.0f, 142 / 255.0f, 229 / 255.0f}));
    // Alpha is scaled by 0.9 as well, so a clear pixel stays clear instead of getting a fixed 229.
    EXPECT_EQ(greys[2], (engine::Color{0, 0, 0, 0}));
}

TEST(TexturePoolTest, PoolFindsTexturesByNameAndLogsAdditions) {
    testing_support::GameHarness h;
    TexturePool* pool = TexturePool::Instance();
    pool->LoadAllTextures();
    engine::TexturePtr backdrop = pool->GetTexture("BG01");
    ASSERT_TRUE(backdrop);
    EXPECT_FALSE(pool->GetTexture("BG99"));
    // The same texture now answers to a second name, one that gave nothing a moment before.
    pool->AddTexture("BG99", backdrop);
    EXPECT_EQ(pool->GetTexture("BG99"), backdrop);
    EXPECT_TRUE(h.LogContains("=================addTexture===================BG99"));

    // Decodes the file apart from the pool, so the pooled texture's size is compared with the
    // picture's own.
    auto pixels = engine::PixelImage::LoadPng(engine::Resources::root() + "/Textures/UI/BG/BG01.png");
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, backdrop->width);
    EXPECT_EQ(pixels->height, backdrop->height);
    EXPECT_FALSE(TexturePool::CollectTextureColors(*pixels).empty());
}

}  // namespace
