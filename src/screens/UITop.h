#pragma once
#include "engine/Behaviour.h"

namespace engine {
class Label;
}

// The top line: score, moves and time of the game on the table, as they stand in every frame drawn.
class UITop : public engine::Behaviour {
  public:
    engine::Label* uiScore = nullptr;
    engine::Label* uiTime = nullptr;
    engine::Label* uiMoves = nullptr;

    void Awake() override;
    void LateUpdate() override;
};
