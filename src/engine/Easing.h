#pragma once
#include <string_view>

namespace engine {

// Easing curves (Penner): map progress 0..1 to eased progress; 0 and 1 map exactly to 0 and 1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutBounce,
    OutElastic,
    InSine,
    OutSine,
    InOutSine,
};

float Evaluate(Ease ease, float t);
// The curve with this name ("Linear", "OutBack", ...); false when unknown.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
