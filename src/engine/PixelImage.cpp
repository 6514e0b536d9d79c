/*
 * Loads pictures into memory, choosing the decoder by the leading bytes and not by a file name.
 * LoadPng goes straight to the PNG decoder and logs failures; Decode hands the reason to its
 * caller.
 */
#include "engine/PixelImage.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Debug.h"
#include "engine/PixelImageDecoders.h"

namespace engine {

std::optional<PixelImage> PixelImage::LoadPng(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    std::ostringstream bytes;
    std::string error = "cannot be read";
    std::optional<PixelImage> image;
    // Streaming an empty file sets the fail bit, so it too is reported as unreadable. The side
    // limit passed here means no accepted picture is scaled down.
    if (in && bytes << in.rdbuf()) image = detail::DecodePng(bytes.str(), kMaxDecodedSide, error, nullptr);
    if (!image) Debug::LogWarning("PixelImage: '" + filePath + "' " + error);
    return image;
}

std::optional<PixelImage> PixelImage::Decode(std::string_view bytes, int maxSide, std::string& error,
                                             const std::atomic<bool>* cancel) {
    static constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
    static constexpr std::string_view kJpegSignature("\xff\xd8\xff", 3);
    // Zero or a negative limit becomes 1.
    maxSide = std::max(1, maxSide);
    if (bytes.starts_with(kPngSignature)) return detail::DecodePng(bytes, maxSide, error, cancel);
    if (bytes.starts_with(kJpegSignature)) return detail::DecodeJpeg(bytes, maxSide, error, cancel);
    error = "not a PNG or JPEG picture";
    return std::nullopt;
}

}  // namespace engine
