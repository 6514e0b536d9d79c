#pragma once
#include "engine/Behaviour.h"

namespace engine {
class ClipAnimation;
}

// The overlay of a daily crown just won, over the daily screen. Showing plays its clip
// "AM_Daily_GetCrown" from the start.
class UIDaily30GetCrown : public engine::Behaviour {
  public:
    static constexpr const char* kClip = "AM_Daily_GetCrown";

    engine::ClipAnimation* ani = nullptr;

    void Awake() override;
    void Show(bool show);
};
