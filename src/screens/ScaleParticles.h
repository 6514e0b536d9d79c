#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "engine/WeakRef.h"

// Records, when created, the start size of every effect object below it, corrected for the UI
// root's scale. The engine has no particle systems: an effect object is any descendant, and its
// start size is its horizontal local scale. Nothing is rescaled afterwards.
class ScaleParticles : public engine::Behaviour {
  public:
    // The UI root scale the sizes were made for.
    static constexpr float kDesignScale = 0.0015625f;

    std::vector<float> initialSizes;
    engine::WeakRef<engine::Canvas> uiRoot;

    void Awake() override;
};
