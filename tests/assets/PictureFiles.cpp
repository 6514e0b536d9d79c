/*
 * Writes grey gradients in which the pixel at x, y has the level (x + y) & 0xff. Both writers open
 * the file through a handle that closes itself, then fill a single row buffer again for each line
 * and pass it to libpng or libjpeg. A failed gtest assertion returns from the writer only, so the
 * calling test carries on.
 */
#include "PictureFiles.h"

#include <cstdio>
// clang-format off: jpeglib.h needs FILE declared first.
#include <jpeglib.h>
// clang-format on
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A failed fopen gives an empty handle, for which fclose is not called.
File Open(const std::filesystem::path& file) {
    return File(std::fopen(file.c_str(), "wb"), &std::fclose);
}

// Only libpng's calls and plain values in this frame: a libpng error jumps back to its start.
bool WritePngRows(png_structp png, png_infop info, std::FILE* out, int width, int height,
                  std::vector<png_byte>& row) {
    // The row buffer and the file belong to WritePng, so a jump back to here leaks neither.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, out);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Level 1 favours speed over size, which matters for pictures of many millions of pixels.
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // The level wraps at 256: x = 200 and y = 100 give 300 & 0xff = 44.
        for (int x = 0; x < width; ++x) row[size_t(x)] = png_byte((x + y) & 0xff);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

void WritePng(const std::filesystem::path& file, int width, int height) {
    File out = Open(file);
    ASSERT_TRUE(out) << file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row(std::size_t(width), 0);
    const bool written = info && WritePngRows(png, info, out.get(), width, height, row);
    // Runs before the assertion, whose early return would otherwise leak the structures.
    png_destroy_write_struct(&png, info ? &info : nullptr);
    ASSERT_TRUE(written) << file;
}

void WriteJpeg(const std::filesystem::path& file, int width, int height) {
    File out = Open(file);
    ASSERT_TRUE(out) << file;
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, out.get());
    jpeg.image_width = JDIMENSION(width);
    jpeg.image_height = JDIMENSION(height);
    jpeg.input_components = 1;
    jpeg.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on in_color_space, so it has to be set first.
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(std::size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) row[size_t(x)] = JSAMPLE((x + y) & 0xff);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
}
