/*
 * Shrinks a size by its tighter axis: 200x100 within 100x100 becomes 100x50. Sizes that already
 * fit return unchanged; scaled sides stay at least 1.
 */
#include "engine/Platform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2Int FitWithin(Vector2Int size, Vector2Int bound) {
    if (size.x <= bound.x && size.y <= bound.y) return size;
    double scale = std::min(double(bound.x) / size.x, double(bound.y) / size.y);
    auto side = [scale](int length, int limit) {
        return std::clamp(int(std::lround(length * scale)), 1, std::max(limit, 1));
    };
    return {side(size.x, bound.x), side(size.y, bound.y)};
}

}  // namespace engine
