/*
 * Computes easing curves from progress t and looks curves up by name. Evaluate clamps the ends,
 * then picks a formula; many of them use u = 1 - t to mirror an "in" curve into its "out" form.
 */
#include "engine/Easing.h"

#include <cmath>
#include <utility>

#include "engine/Math.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
// One more than kBack, so that t * t * (kBack1 * t - kBack) comes to exactly 1 at t = 1.
constexpr float kBack1 = kBack + 1;

// Four parabola pieces that meet at height 1. At t = 2 / d the second piece gives 7.5625 * (0.5 /
// 2.75)^2 + 0.75 = 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// ParseEase knows only the names listed here, so a new curve needs an entry as well as a case in
// Evaluate.
constexpr std::pair<std::string_view, Ease> kNames[] = {
    {"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"OutBack", Ease::OutBack},       {"InBack", Ease::InBack},
    {"OutBounce", Ease::OutBounce},   {"OutElastic", Ease::OutElastic}, {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},       {"InOutSine", Ease::InOutSine},
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // Exact ends matter for OutElastic, whose formula gives about 1.0005 at t = 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case Ease::OutBack:
            // Overshoots before settling: at t = 0.5 the bracket is about -0.35, so the result is
            // about 1.09. Callers must accept values outside 0 to 1.
            return 1 - u * u * (kBack1 * u - kBack);
        case Ease::InBack:
            return t * t * (kBack1 * t - kBack);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Mathf::PI / 3)) + 1;
        case Ease::InSine:
            return 1 - std::cos(t * Mathf::PI / 2);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI / 2);
        case Ease::InOutSine:
            return (1 - std::cos(Mathf::PI * t)) / 2;
    }
    return t;
}

// The match is exact and case-sensitive, and out is left alone when nothing matches.
bool ParseEase(std::string_view name, Ease& out) {
    for (const auto& [text, ease] : kNames) {
        if (text == name) {
            out = ease;
            return true;
        }
    }
    return false;
}

}  // namespace engine
