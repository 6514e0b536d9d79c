#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/PixelImageDecoders.h"
#include "engine/PixelImageScaler.h"

namespace engine::detail {

namespace {

// An interlaced picture arrives in passes over the whole picture, so it is decoded whole; beyond
// this it is refused rather than held in memory.
constexpr std::size_t kMaxInterlacedPixels = std::size_t(4096) * 4096;

// What the libpng callbacks and the reading share; it lives outside the frame libpng jumps to.
struct PngRead {
    std::string_view bytes;
    std::size_t offset = 0;
    std::string error;
    std::vector<std::uint8_t> rows;  // one row, or the whole picture when interlaced
    std::optional<PixelImageScaler> scaler;
};

void OnError(png_structp png, png_const_charp message) {
    static_cast<PngRead*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep out, png_size_t length) {
    PngRead& read = *static_cast<PngRead*>(png_get_io_ptr(png));
    if (read.bytes.size() - read.offset < length) png_error(png, "the file is cut short");
    std::memcpy(out, read.bytes.data() + read.offset, length);
    read.offset += length;
}

// Reads the whole picture into read.scaler; false, with read.error, when libpng gives up. Only
// libpng's calls and plain values in this frame: an error jumps back to its start.
bool ReadPng(png_structp png, png_infop info, PngRead& read, int maxSide, const std::atomic<bool>* cancel) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, PixelImage::kMaxDecodedSide, PixelImage::kMaxDecodedSide);
    png_set_read_fn(png, &read, OnRead);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t rowBytes = std::size_t(width) * 4;
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected pixel layout");
    read.scaler.emplace(int(width), int(height), maxSide);
    if (passes > 1 && std::size_t(width) * height > kMaxInterlacedPixels)
        png_error(png, "an interlaced picture this large is not supported");
    read.rows.resize(passes > 1 ? rowBytes * height : rowBytes);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) {
            if (Cancelled(cancel)) png_error(png, "cancelled");
            std::uint8_t* row = read.rows.data() + (passes > 1 ? rowBytes * y : 0);
            png_read_row(png, row, nullptr);
            if (passes == 1) read.scaler->AddRow(row);
        }
    if (passes > 1)
        for (png_uint_32 y = 0; y < height; ++y) read.scaler->AddRow(read.rows.data() + rowBytes * y);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<PixelImage> DecodePng(std::string_view bytes, int maxSide, std::string& error,
                                    const std::atomic<bool>* cancel) {
    PngRead read;
    read.bytes = bytes;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool complete = info && ReadPng(png, info, read, maxSide, cancel);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!complete) {
        error = "not a readable PNG picture (" +
                (read.error.empty() ? std::string("out of memory") : read.error) + ")";
        return std::nullopt;
    }
    return read.scaler->Finish();
}

}  // namespace engine::detail
