/*
 * Shrinks a picture by averaging while its rows stream in. The constructor fixes the target size
 * and maps source columns to target columns; AddRow adds each row into per-column sums, and
 * FlushRow turns the sums into one finished row. Finish flushes what remains and moves the picture
 * out, so it is called once, last.
 */
#include "engine/PixelImageScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int ScaledSide(int side, double scale) {
    return std::max(1, int(std::lround(side * scale)));
}
}  // namespace

PixelImageScaler::PixelImageScaler(int width, int height, int maxSide)
    : sourceWidth_(width), sourceHeight_(height) {
    const int longer = std::max(width, height);
    const double scale = longer > maxSide ? double(maxSide) / longer : 1.0;
    // With maxSide 4096, 6000x3000 becomes 4096x2048, and 10000x1 becomes 4096x1 because a side
    // never rounds down to 0.
    image_.width = std::min(maxSide, ScaledSide(width, scale));
    image_.height = std::min(maxSide, ScaledSide(height, scale));
    image_.pixels.reserve(size_t(image_.width) * size_t(image_.height));
    targetColumn_.resize(size_t(width));
    columnsPerTarget_.assign(size_t(image_.width), 0);
    for (int x = 0; x < width; ++x) {
        // Five columns onto three map to 0, 0, 1, 1, 2, giving counts 2, 2, 1.
        const int target = int(std::int64_t(x) * image_.width / width);
        targetColumn_[size_t(x)] = target;
        ++columnsPerTarget_[size_t(target)];
    }
    sums_.assign(size_t(image_.width) * 4, 0);
}

void PixelImageScaler::AddRow(const std::uint8_t* rgba) {
    if (sourceRow_ >= sourceHeight_) return;
    const int target = int(std::int64_t(sourceRow_) * image_.height / sourceHeight_);
    // The target is never taller than the source, so it advances by at most one row and a single
    // flush suffices.
    if (target != targetRow_) FlushRow();
    for (int x = 0; x < sourceWidth_; ++x) {
        std::uint64_t* sum = &sums_[size_t(targetColumn_[size_t(x)]) * 4];
        const std::uint8_t* p = rgba + size_t(x) * 4;
        for (int c = 0; c < 4; ++c) sum[c] += p[c];
    }
    ++rowsSummed_;
    ++sourceRow_;
}

void PixelImageScaler::FlushRow() {
    for (int x = 0; x < image_.width; ++x) {
        const std::uint64_t count = std::uint64_t(columnsPerTarget_[size_t(x)]) * std::uint64_t(rowsSummed_);
        std::uint64_t* sum = &sums_[size_t(x) * 4];
        std::uint32_t pixel = 0;
        // Adding half the count rounds to nearest: sum 10 over 4 pixels gives 3. Red ends up in
        // the top byte, alpha in the lowest.
        for (int c = 0; c < 4; ++c)
            pixel = pixel << 8 | std::uint32_t(count ? (sum[c] + count / 2) / count : 0);
        image_.pixels.push_back(pixel);
        std::fill(sum, sum + 4, std::uint64_t(0));
    }
    rowsSummed_ = 0;
    ++targetRow_;
}

PixelImage PixelImageScaler::Finish() {
    while (targetRow_ < image_.height) FlushRow();
    return std::move(image_);
}

}  // namespace engine
