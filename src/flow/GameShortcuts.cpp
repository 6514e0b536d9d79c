#include "flow/GameShortcuts.h"

#include "engine/Input.h"
#include "flow/GameControl.h"
#include "flow/UIControl.h"
#include "screens/UIGameWin.h"
#include "services/UmengEvent.h"

void GameShortcuts::Update() {
    using engine::Input;
    using engine::Key;
    GameControl* game = GameControl::gameControl;
    if (!game) return;
    if (Input::GetKeyDown(Key::Escape)) game->OnEscapeKeyDown();
    if (Input::ctrl() && Input::GetKeyDown(Key::Z)) game->UndoMove();
    if (Input::ctrl() && Input::GetKeyDown(Key::R)) game->RestartGame();
    if (Input::GetKeyDown(Key::F2) && !game->autoPlaying) {
        // With the win screen open, a new game goes through its own button.
        UIGameWin* win = game->uiControl ? game->uiControl->uiGameWin : nullptr;
        if (win && win->IsShow()) {
            win->OnConfirm();
            return;
        }
        UmengEvent::Instance()->UmengOnEvent("game_start_normal", "play");
        game->StartNewGame();
    }
}
