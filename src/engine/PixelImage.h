#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pixels of a picture file, for code that reads colours (backend textures keep none) and for
// pictures decoded away from the main thread.
struct PixelImage {
    // Pictures wider or taller than this are refused before any pixel is decoded.
    static constexpr int kMaxDecodedSide = 16384;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA, rows from the top

    // Any PNG, converted to 8-bit RGBA; nothing (logged) when the file cannot be read.
    static std::optional<PixelImage> LoadPng(const std::string& filePath);

    // A PNG or JPEG picture held in bytes, converted to 8-bit RGBA and, when its longer side
    // exceeds maxSide, scaled down to fit by averaging; the source is read one row at a time, so
    // a huge picture never lies in memory whole. Safe on any thread; logs nothing. Nothing, with
    // the reason in error, for bytes that are no such picture or are cut short, for a picture
    // beyond kMaxDecodedSide, and once cancel is set (checked between rows).
    static std::optional<PixelImage> Decode(std::string_view bytes, int maxSide, std::string& error,
                                            const std::atomic<bool>* cancel = nullptr);
};

}  // namespace engine
