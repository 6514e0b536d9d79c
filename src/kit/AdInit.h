#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"

// The game's ad start-up: a component of the user-interface root canvas (its uiRoot), it brings
// the kit up when the main scene starts. It starts the kit in Start, after every object of the
// scene has been made, because the kit takes the root out of the scene to keep it across loads.
class AdInit : public engine::Behaviour {
  public:
    engine::WeakRef<engine::GameObject> uiRoot;

    void Awake() override { uiRoot = &gameObject(); }
    void Start() override;
};
