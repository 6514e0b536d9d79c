// Pictures decoded to pixels away from the main thread, scaled down when larger than asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameHarness.h"
#include "PictureFiles.h"
#include "engine/PixelImage.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::uint32_t Grey(int level) {
    const auto g = std::uint32_t(level);
    return g << 24 | g << 16 | g << 8 | 0xff;
}

TEST(PictureDecode, APictureWithinTheSideIsKeptAndALargerOneIsAveragedDown) {
    const std::string dir = testing_support::MakeTempDir("picture-decode");
    const std::filesystem::path file = std::filesystem::path(dir) / "gradient.png";
    WritePng(file, 8, 4);  // grey level x + y
    const struct {
        int maxSide;
        int factor;  // each side divided by
    } cases[] = {{8, 1}, {100, 1}, {4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("largest side " + std::to_string(c.maxSide));
        std::string error;
        auto image = engine::PixelImage::Decode(Read(file), c.maxSide, error);
        ASSERT_TRUE(image) << error;
        ASSERT_EQ(std::pair(image->width, image->height), std::pair(8 / c.factor, 4 / c.factor));
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                // The mean of x + y over a block of factor by factor pixels.
                const int level = c.factor * (x + y) + (c.factor - 1);
                EXPECT_EQ(image->pixels[size_t(y * image->width + x)], Grey(level)) << x << "," << y;
            }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
