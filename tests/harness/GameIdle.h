#pragma once
#include "flow/GameControl.h"

namespace testing_support {

// The game exists, its first deal lies on the table, and nothing moves by itself.
inline bool GameIdle() {
    const GameControl* game = GameControl::gameControl;
    return game && !game->gameInit && !game->laying() && !game->autoPlaying;
}

}  // namespace testing_support
