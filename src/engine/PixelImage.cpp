#include "engine/PixelImage.h"

#include <png.h>

#include <algorithm>

#include "engine/Debug.h"
#include "engine/PixelImageDecoders.h"

namespace engine {

std::optional<PixelImage> PixelImage::LoadPng(const std::string& filePath) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, filePath.c_str())) {
        Debug::LogWarning("PixelImage: cannot read '" + filePath + "' (" + image.message + ")");
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        Debug::LogWarning("PixelImage: cannot decode '" + filePath + "' (" + image.message + ")");
        png_image_free(&image);
        return std::nullopt;
    }
    PixelImage out;
    out.width = int(image.width);
    out.height = int(image.height);
    out.pixels.resize(bytes.size() / 4);
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        const png_byte* p = &bytes[i * 4];
        out.pixels[i] = std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    }
    return out;
}

std::optional<PixelImage> PixelImage::Decode(std::string_view bytes, int maxSide, std::string& error,
                                             const std::atomic<bool>* cancel) {
    static constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
    static constexpr std::string_view kJpegSignature("\xff\xd8\xff", 3);
    maxSide = std::max(1, maxSide);
    if (bytes.starts_with(kPngSignature)) return detail::DecodePng(bytes, maxSide, error, cancel);
    if (bytes.starts_with(kJpegSignature)) return detail::DecodeJpeg(bytes, maxSide, error, cancel);
    error = "not a PNG or JPEG picture";
    return std::nullopt;
}

}  // namespace engine
