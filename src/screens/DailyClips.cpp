/*
 * Builds the clips that make crowns, prizes and done marks spring in, and adds them to the shared
 * clip library. Each pose looks its children up by name on every call and keeps no pointer to
 * them, so one clip serves any object with such children.
 */
#include "screens/DailyClips.h"

#include <memory>

#include "engine/AnimationClip.h"
#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

namespace {

using engine::AnimationClip;
using engine::GameObject;

// Accepts the null that Find gives for a missing child, so a pose skips that part.
void Scale(GameObject* object, float scale) {
    if (object) object->transform().SetLocalScale({scale, scale, 1});
}

// Grows past its size, then settles back to 1.
float Spring(float t) {
    return engine::Evaluate(engine::Ease::OutBack, t);
}

// ClampForever holds the last pose once the time runs out, which leaves the sprung-in part at full
// size.
std::shared_ptr<AnimationClip> MakeClip(const char* name, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = engine::WrapMode::ClampForever;
    return clip;
}

std::shared_ptr<AnimationClip> CellCrownClip() {
    auto clip = MakeClip("GetCrown_spring_in_02", 0.5f);
    clip->pose = [](GameObject& cell, float t) {
        // Only the active crown is scaled, so the same clip serves a plain and a platinum cell.
        for (const char* name : {"Crown", "PlatinumCrown"})
            if (GameObject* crown = cell.Find(name); crown && crown->activeSelf()) Scale(crown, Spring(t));
    };
    return clip;
}

std::shared_ptr<AnimationClip> PrizeClip(const char* name) {
    auto clip = MakeClip(name, 0.8f);
    clip->pose = [](GameObject& overlay, float t) {
        Scale(overlay.Find("Prize"), Spring(t));
        if (GameObject* rays = overlay.Find("Rays")) {
            // Over the clip the rays grow from 0.6 to 1.2, turn 45 degrees and fade in from clear
            // to opaque.
            Scale(rays, 0.6f + 0.6f * t);
            rays->transform().SetLocalRotation(45 * t);
            if (auto* image = rays->GetComponent<engine::Drawable>()) image->color.a = t;
        }
    };
    return clip;
}

std::shared_ptr<AnimationClip> ItemDoneClip() {
    auto clip = MakeClip("AM_Daily3_Item_Done", 0.5f);
    clip->pose = [](GameObject& item, float t) { Scale(item.Find("Done"), Spring(t)); };
    return clip;
}

}  // namespace

void AddDailyClips() {
    engine::ClipLibrary& library = engine::ClipLibrary::Get();
    library.Add(CellCrownClip());
    library.Add(PrizeClip("AM_Daily_GetCrown"));
    library.Add(PrizeClip("AM_Daily_GetMedal"));
    library.Add(ItemDoneClip());
}
