/*
 * Each clip is a name, a length in seconds and a pose function that sets the object's scale or
 * rotation straight from the normalized time t. No pose keeps state between calls, so a clip can
 * be sampled at any time. AddBarClips builds them and hands them to the shared clip library, where
 * they are kept by name.
 */
#include "screens/BarClips.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/AnimationClip.h"
#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace {

using Pose = std::function<void(engine::GameObject&, float)>;

std::shared_ptr<engine::AnimationClip> MakeClip(std::string name, float length, Pose pose) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->pose = std::move(pose);
    return clip;
}

void SetUniformScale(engine::GameObject& object, float s) {
    object.transform().SetLocalScale({s, s, 1});
}

// A swing of `amplitude` that dies out and ends at 0.
float Swing(float t, float swings, float amplitude) {
    // With 3 swings and amplitude 12 the first peak is at t = 1/12, where the factor 1 - t leaves
    // 11 degrees.
    return amplitude * (1 - t) * std::sin(t * swings * 2 * engine::Mathf::PI);
}

}  // namespace

void AddBarClips() {
    engine::ClipLibrary& library = engine::ClipLibrary::Get();
    library.Add(MakeClip("AM_AutoComplete_Show", 0.25f, [](engine::GameObject& panel, float t) {
        SetUniformScale(panel, engine::Evaluate(engine::Ease::OutBack, t));
    }));
    // InBack dips below 0 before it rises to 1, so the panel swells slightly past its size before
    // shrinking to 0.
    library.Add(MakeClip("AM_AutoComplete_hide", 0.25f, [](engine::GameObject& panel, float t) {
        SetUniformScale(panel, 1 - engine::Evaluate(engine::Ease::InBack, t));
    }));
    library.Add(MakeClip("AM_MagicWand_Tips", 0.6f, [](engine::GameObject& button, float t) {
        button.transform().SetLocalRotation(Swing(t, 3, 12));
    }));
    // Half a sine wave: scale 1 at both ends and 1.15 at t = 0.5.
    library.Add(MakeClip("AM_MagicWand_Add", 0.6f, [](engine::GameObject& button, float t) {
        SetUniformScale(button, 1 + 0.15f * std::sin(t * engine::Mathf::PI));
    }));
}
