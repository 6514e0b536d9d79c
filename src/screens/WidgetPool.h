#pragma once
#include <vector>

#include "data/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"

// A pool of short-lived effect objects made from "Prefabs/EfToColor": a popped effect is active
// for three seconds, then returns to the pool inactive.
class WidgetPool : public Singleton<WidgetPool> {
  public:
    static constexpr int kInitialCount = 30;
    static constexpr float kEffectSeconds = 3;

    void Init();
    // The first pooled effect, or a new one when the pool is empty; nullptr when the template
    // cannot be made.
    engine::GameObject* PopEffect();
    void InactiveAllObj();

    std::vector<engine::WeakRef<engine::GameObject>> mEffects;

  private:
    engine::GameObject* MakeEffect();
    engine::Routine ReturnLater(engine::WeakRef<engine::GameObject> effect);
};
