#include <cstdio>
// clang-format off: jpeglib.h needs FILE declared first.
#include <jerror.h>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <vector>

#include "engine/PixelImageDecoders.h"
#include "engine/PixelImageScaler.h"

namespace engine::detail {

namespace {

// libjpeg's error manager with the way back out of it; the manager comes first, so libjpeg's
// pointer to it is a pointer to the whole.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool cutShort = false;
    char message[JMSG_LENGTH_MAX] = {};
};

void OnError(j_common_ptr jpeg) {
    JpegErrors& errors = *reinterpret_cast<JpegErrors*>(jpeg->err);
    errors.manager.format_message(jpeg, errors.message);
    std::longjmp(errors.jump, 1);
}

// Warnings are quiet, but a file that ends early is decoded by libjpeg as grey: it is refused.
void OnMessage(j_common_ptr jpeg, int level) {
    JpegErrors& errors = *reinterpret_cast<JpegErrors*>(jpeg->err);
    if (level < 0 && errors.manager.msg_code == JWRN_JPEG_EOF) errors.cutShort = true;
}

// What the reading keeps outside the frame libjpeg jumps to.
struct JpegRead {
    JpegErrors errors;
    std::string refusal;
    std::vector<std::uint8_t> row;
    std::optional<PixelImageScaler> scaler;
};

// The largest reduction libjpeg can make while decoding that still leaves at least maxSide.
unsigned ScaleDenominator(unsigned longer, int maxSide) {
    for (unsigned denominator : {8u, 4u, 2u})
        if ((longer + denominator - 1) / denominator >= unsigned(maxSide)) return denominator;
    return 1;
}

// Reads the whole picture into read.scaler; false, with the reason in read, when libjpeg gives up
// or the picture is refused. Only libjpeg's calls and plain values in this frame: an error jumps
// back to its start.
bool ReadJpeg(jpeg_decompress_struct& jpeg, JpegRead& read, std::string_view bytes, int maxSide,
              const std::atomic<bool>* cancel) {
    if (setjmp(read.errors.jump)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&jpeg, TRUE);
    if (jpeg.image_width > unsigned(PixelImage::kMaxDecodedSide) ||
        jpeg.image_height > unsigned(PixelImage::kMaxDecodedSide)) {
        read.refusal = "larger than " + std::to_string(PixelImage::kMaxDecodedSide) + " pixels on a side";
        return false;
    }
    const unsigned longer = std::max(jpeg.image_width, jpeg.image_height);
    jpeg.scale_num = 1;
    jpeg.scale_denom = longer > unsigned(maxSide) ? ScaleDenominator(longer, maxSide) : 1;
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    read.row.resize(std::size_t(jpeg.output_width) * 4);
    read.scaler.emplace(int(jpeg.output_width), int(jpeg.output_height), maxSide);
    while (jpeg.output_scanline < jpeg.output_height) {
        if (Cancelled(cancel)) {
            read.refusal = "cancelled";
            return false;
        }
        JSAMPROW row = read.row.data();
        jpeg_read_scanlines(&jpeg, &row, 1);
        if (read.errors.cutShort) return false;
        read.scaler->AddRow(read.row.data());
    }
    jpeg_finish_decompress(&jpeg);
    return !read.errors.cutShort;
}

}  // namespace

std::optional<PixelImage> DecodeJpeg(std::string_view bytes, int maxSide, std::string& error,
                                     const std::atomic<bool>* cancel) {
    JpegRead read;
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&read.errors.manager);
    read.errors.manager.error_exit = OnError;
    read.errors.manager.emit_message = OnMessage;
    const bool complete = ReadJpeg(jpeg, read, bytes, maxSide, cancel);
    jpeg_destroy_decompress(&jpeg);
    if (!complete) {
        const std::string reason = !read.refusal.empty()  ? read.refusal
                                   : read.errors.cutShort ? "the file is cut short"
                                                          : std::string(read.errors.message);
        error = "not a readable JPEG picture (" + reason + ")";
        return std::nullopt;
    }
    return read.scaler->Finish();
}

}  // namespace engine::detail
