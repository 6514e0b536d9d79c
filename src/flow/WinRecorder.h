#pragma once
#include "screens/UIGameWin.h"

class GameControl;

// Records a won game, all in one transaction of the store: the saved game cleared, the running
// figures marked won, the score lists, the daily progress and the lifetime statistics. Reads
// everything the win screen compares before it writes anything, and answers what the screen
// shows; it shows nothing itself.
class WinRecorder {
  public:
    static GameWinResult Record(GameControl& game);
};
