#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PixelImage.h"

// The decoders behind PixelImage::Decode, one per format; each takes the whole of bytes as a
// picture of its format and has the contract of Decode.
namespace engine::detail {

std::optional<PixelImage> DecodePng(std::string_view bytes, int maxSide, std::string& error,
                                    const std::atomic<bool>* cancel);
std::optional<PixelImage> DecodeJpeg(std::string_view bytes, int maxSide, std::string& error,
                                     const std::atomic<bool>* cancel);

inline bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

}  // namespace engine::detail
