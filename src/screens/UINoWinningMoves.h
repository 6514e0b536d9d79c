#pragma once
#include <functional>

#include "screens/UIBase.h"

namespace engine {
class Button;
}

// The quiet notice that the game on the table can no longer be won. It lies over the bottom of
// the table without covering the rest, and offers to undo to the last winnable position or to deal
// a new game; either button closes it.
class UINoWinningMoves : public UIBase {
  public:
    engine::Button* uiUndoBtn = nullptr;
    engine::Button* uiNewGameBtn = nullptr;
    std::function<void()> onUndo;
    std::function<void()> onNewGame;

    void Awake() override;
    // Shows the notice; its undo button only when there is a winnable position to go back to.
    void Offer(bool canUndo);

  private:
    void Answer(const std::function<void()>& action);
};
