#pragma once
#include "engine/Behaviour.h"

// The desktop's keys: Escape is the back key, Ctrl+Z undoes, F2 deals a new game, Ctrl+R
// restarts the deal. They call what the bar's buttons call.
class GameShortcuts : public engine::Behaviour {
  public:
    void Update() override;
};
