#pragma once
#include "screens/UIBase.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// The win screen: records the won game and offers a new one.
class UIGameWin : public UIBase {
  public:
    engine::Label* uiResult = nullptr;
    engine::Button* uiNewGameBtn = nullptr;

    void Awake() override;
    // Records score, moves and time of the won game and clears the saved game.
    void SetData();
    // The back key, or the new-game button: deal the next game.
    void OnConfirm();
};
