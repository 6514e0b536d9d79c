#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The pixels of a picture file, for code that reads colours (backend textures keep none).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA, rows from the top

    // Any PNG, converted to 8-bit RGBA; nothing (logged) when the file cannot be read.
    static std::optional<PixelImage> LoadPng(const std::string& filePath);
};

}  // namespace engine
