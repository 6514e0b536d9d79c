#pragma once
#include <array>

#include "engine/Behaviour.h"

namespace engine {
class ClipAnimation;
class GameObject;
}  // namespace engine

// The overlay of a daily medal just reached: one of the three medals (10 days, 20 days, every
// day of the month), shown with the clip "AM_Daily_GetMedal" played from the start. Template: the
// medals are "Prize/Medal0" to "Prize/Medal2".
class UIDaily30GetMedal : public engine::Behaviour {
  public:
    static constexpr const char* kClip = "AM_Daily_GetMedal";

    engine::ClipAnimation* ani = nullptr;
    std::array<engine::GameObject*, 3> uiMedals{};

    void Awake() override;
    // Shows only medal `index` (0 to 2) when showing.
    void Show(bool show, int index);
};
