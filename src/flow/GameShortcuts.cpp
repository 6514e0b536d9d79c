#include "flow/GameShortcuts.h"

#include "engine/Input.h"
#include "flow/GameControl.h"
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
        UmengEvent::Instance()->UmengOnEvent("game_start_normal", "play");
        game->StartNewGame();
    }
}
