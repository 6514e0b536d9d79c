#pragma once
#include "engine/Behaviour.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"

// A developer overlay: the frame rate over each half second of real time, as "FPS:" and two
// decimals in a black label at the top left of its rectangle.
class ShowFPS : public engine::Behaviour {
  public:
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::WeakRef<engine::Label> label_;
};
