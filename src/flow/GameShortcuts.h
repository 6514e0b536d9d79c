#pragma once
#include "engine/Behaviour.h"

// The desktop's keys: Escape is the back key; F2 deals a new game, Ctrl+Z undoes, H shows a hint,
// Shift+H the best move, and Ctrl+R restarts the deal. They go through the handlers of the bar's buttons and
// its game menu, so the bar's rules hold for them too (no menu while the game finishes itself).
class GameShortcuts : public engine::Behaviour {
  public:
    void Update() override;
};
