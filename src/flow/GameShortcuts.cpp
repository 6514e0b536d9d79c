#include "flow/GameShortcuts.h"

#include "engine/Input.h"
#include "flow/GameControl.h"
#include "flow/TableKeyboard.h"
#include "flow/UIControl.h"
#include "kit/KitCover.h"
#include "screens/UIBottom.h"
#include "screens/UIGameTipBox.h"
#include "screens/UIGameWin.h"

void GameShortcuts::Update() {
    using engine::Input;
    using engine::Key;
    GameControl* game = GameControl::gameControl;
    UIBottom* bar = game && game->uiControl ? game->uiControl->bottom() : nullptr;
    if (!bar || VantorSDK::KitCover::Any()) return;  // the view over the game takes its keys itself
    // Escape first puts down cards picked up with the keyboard.
    TableKeyboard* keys = GetComponent<TableKeyboard>();
    if (Input::GetKeyDown(Key::Escape) && !(keys && keys->CancelPick())) game->OnEscapeKeyDown();
    if (Input::GetKeyDown(Key::Z, {.ctrl = true})) bar->OnUndoBtnClick();
    if (Input::GetKeyDown(Key::H, {})) bar->OnHintBtnClick();
    if (Input::GetKeyDown(Key::H, {.shift = true})) game->ShowBestMove();
    // The game menu's entries: the menu does not open while the game finishes itself.
    if (game->autoPlaying || !bar->uiGameTipBox) return;
    if (Input::GetKeyDown(Key::R, {.ctrl = true})) bar->uiGameTipBox->OnRestartBtnClick();
    if (Input::GetKeyDown(Key::F2)) {
        // With the win screen open, a new game goes through its own button.
        UIGameWin* win = game->uiControl->uiGameWin;
        if (win && win->IsShow())
            win->OnNewGameBtn();
        else
            bar->uiGameTipBox->OnNewGameBtnClick();
    }
}
