/*
 * Poses the gift box and the reward panel from normalized time and registers the four clips in the
 * shared library. Poses write absolute values rather than adding to the previous frame, so
 * replaying or seeking a clip gives the same picture. ClampForever keeps the final pose, such as
 * the opened box or the vanished panel.
 */
#include "screens/GiftClips.h"

#include <cmath>
#include <memory>

#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace {

using engine::AnimationClip;
using engine::GameObject;

constexpr float kOpenSeconds = 0.7f;
// Of the 0.7 s, the box shakes for about 0.32 s and the rest is the opening.
constexpr float kOpenAt = 0.45f;  // normalized time the lid comes off
constexpr float kShakeDegrees = 12;
constexpr float kShakeSwings = 3;

void ScaleChild(GameObject& root, const char* path, float scale) {
    if (GameObject* child = root.Find(path)) child->transform().SetLocalScale({scale, scale, 1});
}

// Up to `peak` at `at`, then settling back to 1.
float Pop(float t, float from, float peak, float at) {
    // Two straight ramps that meet at `peak`. `at` must be below 1, or the second ramp would
    // divide by zero at t = 1.
    if (t < at) return from + (peak - from) * (t / at);
    return peak + (1 - peak) * ((t - at) / (1 - at));
}

std::shared_ptr<AnimationClip> MakeClip(const char* name, float length, engine::WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = wrap;
    return clip;
}

// The box object holds the children "Closed", "Open" and "Rays".
std::shared_ptr<AnimationClip> OpenClip() {
    auto clip = MakeClip("AM_Gift_Open", kOpenSeconds, engine::WrapMode::ClampForever);
    clip->pose = [](GameObject& box, float t) {
        const bool open = t >= kOpenAt;
        // The active states are set on each pose, both ways, so going back to time 0 shows the
        // closed box again.
        if (GameObject* closed = box.Find("Closed")) closed->SetActive(!open);
        if (GameObject* opened = box.Find("Open")) opened->SetActive(open);
        if (GameObject* rays = box.Find("Rays")) rays->SetActive(open);
        if (!open) {
            // A shake that grows until the lid comes off.
            const float swing = std::sin(t / kOpenAt * kShakeSwings * 2 * engine::Mathf::PI);
            // Three whole swings fit before the lid comes off, so the angle is back at 0 when the
            // box opens. The last peak, at 11/12 of the shake, reaches 11 degrees.
            box.transform().SetLocalRotation(kShakeDegrees * (t / kOpenAt) * swing);
            // Undoes the scale an earlier play may have left behind.
            box.transform().SetLocalScale({1, 1, 1});
            return;
        }
        // Restarts the time at 0 for the opening part: u is 0 at t = 0.45 and 1 at t = 1. The box
        // is largest, 1.3, at u = 0.4, which is t = 0.67.
        const float u = (t - kOpenAt) / (1 - kOpenAt);
        box.transform().SetLocalRotation(0);
        const float scale = Pop(u, 1, 1.3f, 0.4f);
        box.transform().SetLocalScale({scale, scale, 1});
        ScaleChild(box, "Rays", 0.5f + u);
    };
    return clip;
}

// The reward panel's object holds "Panel" with the reward "Panel/Item".
std::shared_ptr<AnimationClip> GetGiftClip() {
    auto clip = MakeClip("AM_GiftGet_GetGift", 0.3f, engine::WrapMode::ClampForever);
    // Grows from 0.3 to 1.08 in the first 0.21 s, then eases down to 1.
    clip->pose = [](GameObject& root, float t) { ScaleChild(root, "Panel", Pop(t, 0.3f, 1.08f, 0.7f)); };
    return clip;
}

std::shared_ptr<AnimationClip> ItemAddClip() {
    auto clip = MakeClip("AM_GiftGet_ItemAdd", 0.4f, engine::WrapMode::ClampForever);
    clip->pose = [](GameObject& root, float t) {
        // Puts the panel at full size in case another clip left it scaled.
        ScaleChild(root, "Panel", 1);
        ScaleChild(root, "Panel/Item", Pop(t, 1, 1.4f, 0.5f));
    };
    return clip;
}

std::shared_ptr<AnimationClip> CloseClip() {
    auto clip = MakeClip("AM_GiftGet_Close", 0.2f, engine::WrapMode::ClampForever);
    clip->pose = [](GameObject& root, float t) { ScaleChild(root, "Panel", 1 - t); };
    return clip;
}

}  // namespace

void AddGiftClips() {
    engine::ClipLibrary& library = engine::ClipLibrary::Get();
    library.Add(OpenClip());
    library.Add(GetGiftClip());
    library.Add(ItemAddClip());
    library.Add(CloseClip());
}
