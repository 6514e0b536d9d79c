#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

// How text fits a box: at the largest size that fits, down to the least size, else at the least
// size cut short with an ellipsis. Wrapped text (measured wrapped at the box's width) is cut
// where its lines pass the box's height, one line where it passes the width.
struct TextFitRules {
    float fontSize = 30;
    float leastSize = 30;
    bool wrap = false;
};

struct TextFit {
    static constexpr std::size_t kWhole = static_cast<std::size_t>(-1);
    float size = 0;
    // Bytes of the whole text kept before the ellipsis, or kWhole.
    std::size_t keep = kWhole;
};

// The size of the runs at a font size.
using TextMeasure = std::function<Vector2(const std::vector<TextRun>& runs, float size)>;

TextFit FitText(const std::vector<TextRun>& runs, Vector2 box, const TextFitRules& rules,
                const TextMeasure& measure);

// The runs cut after `keep` bytes of the whole text, trailing spaces dropped, with an ellipsis;
// cut[i] keeps the colour of runs[i].
void CutText(const std::vector<TextRun>& runs, std::size_t keep, std::vector<TextRun>& cut);

}  // namespace engine
