#pragma once
#include "engine/Behaviour.h"

namespace engine {
class ClipAnimation;
class GameObject;
class Label;
}  // namespace engine

// One day of the seven-day challenge: its number and whether it was won. Template
// "Prefabs/UI_Daily3Item": the children "Undone", "Done" and "Label", and a ClipAnimation with the
// clip "AM_Daily3_Item_Done".
class UIDaily3Item : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_Daily3Item";
    static constexpr const char* kDoneClip = "AM_Daily3_Item_Done";

    engine::ClipAnimation* ani = nullptr;
    engine::GameObject* uiUndoneGo = nullptr;
    engine::GameObject* uiDoneGo = nullptr;
    engine::Label* uiDayLabel = nullptr;

    void Awake() override;
    void SetDay(int day);
    void SetDone(bool done);
    // Rewinds and plays the done clip.
    void PlayDone();
};
