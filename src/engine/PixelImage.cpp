#include "engine/PixelImage.h"

#include <png.h>

#include "engine/Debug.h"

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

}  // namespace engine
