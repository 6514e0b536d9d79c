#pragma once
#include <cstdint>
#include <vector>

#include "engine/PixelImage.h"

namespace engine {

// Builds a picture from the 8-bit RGBA rows of a source picture, given in order from the top,
// scaled down to fit maxSide on its longer side: each target pixel is the average of the source
// pixels that fall on it. Only one target row is being summed at a time.
class PixelImageScaler {
  public:
    PixelImageScaler(int width, int height, int maxSide);

    void AddRow(const std::uint8_t* rgba);
    // The picture, once every source row has been added.
    PixelImage Finish();

  private:
    void FlushRow();

    int sourceWidth_;
    int sourceHeight_;
    int sourceRow_ = 0;
    int targetRow_ = 0;
    int rowsSummed_ = 0;
    std::vector<int> targetColumn_;      // by source column
    std::vector<int> columnsPerTarget_;  // source columns that fall on each target column
    std::vector<std::uint64_t> sums_;    // per target column: r, g, b, a
    PixelImage image_;
};

}  // namespace engine
