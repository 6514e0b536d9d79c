/*
 * Builds the two card clips and registers them under the names that CardBase plays. While a clip
 * runs, its pose function sets the scale or position of the face object from t, and an event at
 * its end tells that object's CardShake.
 */
#include "table/CardClips.h"

#include <cmath>
#include <memory>

#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "table/CardShake.h"

namespace {

constexpr float kShowSeconds = 0.2f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeAmplitude = 8;  // world units
constexpr float kShakeSwings = 3;

std::shared_ptr<engine::AnimationClip> ShowClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "AM_Card_Show";
    clip->length = kShowSeconds;
    // The face opens from edge-on to full width.
    clip->pose = [](engine::GameObject& face, float t) { face.transform().SetLocalScale({t, 1, 1}); };
    // The event sits at the full clip length, so the card leaves its flip state only once the face
    // is fully open.
    clip->AddEvent(kShowSeconds, [](engine::GameObject& face) {
        if (auto* shake = face.GetComponent<CardShake>()) shake->OnFlipStop();
    });
    return clip;
}

std::shared_ptr<engine::AnimationClip> ShakeClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "AM_Card_Shake";
    clip->length = kShakeSeconds;
    // A sideways swing that dies out and ends at rest.
    clip->pose = [](engine::GameObject& face, float t) {
        // Three full swings shrink linearly: at t = 1/12 the sine is 1 and x is 8 * 11/12, about
        // 7.3; at t = 1 it is 0.
        const float x = kShakeAmplitude * (1 - t) * std::sin(t * kShakeSwings * 2 * engine::Mathf::PI);
        face.transform().SetLocalPosition({x, 0, 0});
    };
    clip->AddEvent(kShakeSeconds, [](engine::GameObject& face) {
        if (auto* shake = face.GetComponent<CardShake>()) shake->OnShakeStop();
    });
    return clip;
}

}  // namespace

void AddCardClips() {
    engine::ClipLibrary& library = engine::ClipLibrary::Get();
    library.Add(ShowClip());
    library.Add(ShakeClip());
}
