/*
 * Offer shows the notice and then sets whether undo is visible; either button goes through Answer,
 * which closes the notice before it runs the action. The callbacks are read at the click, so they
 * can be set after Awake.
 */
#include "screens/UINoWinningMoves.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"

void UINoWinningMoves::Awake() {
    uiUndoBtn = engine::Bind<engine::Button>(gameObject(), "Undo", "UINoWinningMoves");
    uiNewGameBtn = engine::Bind<engine::Button>(gameObject(), "NewGame", "UINoWinningMoves");
    if (uiUndoBtn) uiUndoBtn->onClick.AddListener([this] { Answer(onUndo); });
    if (uiNewGameBtn) uiNewGameBtn->onClick.AddListener([this] { Answer(onNewGame); });
}

void UINoWinningMoves::Offer(bool canUndo) {
    Show(true);  // binds the buttons the first time
    if (uiUndoBtn) uiUndoBtn->gameObject().SetActive(canUndo);
}

void UINoWinningMoves::Answer(const std::function<void()>& action) {
    Show(false);
    if (action) action();
}
