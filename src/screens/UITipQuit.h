#pragma once
#include "screens/UIDialog.h"

// Asks whether to leave the game: quit announces it (the game is saved) and ends the program;
// cancel closes the dialog.
class UITipQuit : public UIDialog {
  public:
    void Awake() override;
    void QuitGame();
};
