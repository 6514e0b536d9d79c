/*
 * A single pose function drives the whole effect. It turns normalized time back into seconds, so
 * that the pop, the fades and the turning keep their own durations inside the longer clip, while
 * the taps are spread evenly over all of it.
 */
#include "screens/MagicWandClips.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/AnimationClip.h"
#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kOpenSeconds = 2;
constexpr float kPopSeconds = 0.25f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kTaps = 3;
constexpr float kTapDegrees = 18;
constexpr float kRaysDegreesPerSecond = 45;
constexpr float kRaysAlpha = 0.8f;

void PoseOpen(engine::GameObject& effect, float t) {
    const float seconds = t * kOpenSeconds;
    // Capped at 1, so after 0.25 s the scale stays at its end value.
    const float pop = engine::Evaluate(engine::Ease::OutBack, std::min(seconds / kPopSeconds, 1.0f));
    effect.transform().SetLocalScale({pop, pop, 1});
    if (engine::GameObject* stick = effect.Find("Stick")) {
        // Each tap swings the tip down onto the card and back up.
        const float swing = 0.5f * (1 - std::cos(t * kTaps * 2 * engine::Mathf::PI));
        // The swing runs from 0 to 1 and back for each tap, so the stick is first at -18 degrees
        // at t = 1/6, a third of a second in.
        stick->transform().SetLocalRotation(-kTapDegrees * swing);
    }
    if (engine::GameObject* rays = effect.Find("Rays")) {
        rays->transform().SetLocalRotation(-kRaysDegreesPerSecond * seconds);
        const float fadeIn = std::min(seconds / kFadeSeconds, 1.0f);
        // Stays at 1 until 1.7 s, then falls to 0 at 2 s. Taking the smaller of the two fades
        // gives one rise, a level stretch at alpha 0.8 and one fall.
        const float fadeOut = std::clamp((kOpenSeconds - seconds) / kFadeSeconds, 0.0f, 1.0f);
        if (auto* image = rays->GetComponent<engine::Image>())
            image->color.a = kRaysAlpha * std::min(fadeIn, fadeOut);
    }
}

}  // namespace

void AddMagicWandClips() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "AM_MagicWand_Open";
    clip->length = kOpenSeconds;
    clip->pose = PoseOpen;
    engine::ClipLibrary::Get().Add(clip);
}
