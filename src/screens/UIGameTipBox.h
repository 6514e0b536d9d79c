#pragma once
#include "screens/UIBase.h"

namespace engine {
class Button;
}

// The game menu: new game, restart, cancel.
class UIGameTipBox : public UIBase {
  public:
    engine::Button* uiNewGameBtn = nullptr;
    engine::Button* uiRestartBtn = nullptr;
    engine::Button* uiCancelBtn = nullptr;

    void Awake() override;
    void OnShow() override;
};
