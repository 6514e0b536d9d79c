/*
 * Builds the shared open and close clips as code: each clip's pose function turns progress t into
 * one openness value for the fade and an eased one for the panel's scale.
 */
#include "screens/UIDialogClips.h"

#include <memory>
#include <string>

#include "engine/AnimationClip.h"
#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

namespace {

constexpr float kInSeconds = 0.2f;
constexpr float kOutSeconds = 0.15f;
constexpr float kSmallScale = 0.8f;

// Poses a dialog `shown` of the way open (0 hidden, 1 fully shown).
void PoseOpen(engine::GameObject& dialog, float shown, float scaled) {
    if (auto* group = dialog.GetComponent<engine::CanvasGroup>()) group->alpha = shown;
    if (engine::GameObject* panel = dialog.Find("Panel")) {
        // Maps 0 to 0.8 and 1 to 1, so 0.5 gives 0.9. OutBack overshoots 1, which makes the panel
        // briefly larger than full size.
        const float s = kSmallScale + (1 - kSmallScale) * scaled;
        panel->transform().SetLocalScale({s, s, 1});
    }
}

engine::ClipPtr MakeClip(std::string name, float length, bool opening) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->pose = [opening](engine::GameObject& dialog, float t) {
        // Closing runs openness backwards: at t = 0.5 alpha is 0.5, InQuad gives 0.25, and the
        // scale is 0.8 + 0.2 * 0.75 = 0.95.
        if (opening)
            PoseOpen(dialog, t, engine::Evaluate(engine::Ease::OutBack, t));
        else
            PoseOpen(dialog, 1 - t, 1 - engine::Evaluate(engine::Ease::InQuad, t));
    };
    return clip;
}

}  // namespace

void AddDialogClips() {
    engine::ClipLibrary& library = engine::ClipLibrary::Get();
    library.Add(MakeClip("AM_Dialog_in", kInSeconds, true));
    library.Add(MakeClip("AM_Dialog_out", kOutSeconds, false));
}
