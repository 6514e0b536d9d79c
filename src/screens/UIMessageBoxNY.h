#pragma once
#include "screens/UIMessageBox.h"

// The two-button box of the game controller; unlike UIMessageBox it plays its clips only when
// it has a clip player.
class UIMessageBoxNY : public UIMessageBox {
  protected:
    void PlayClip(const std::string& name) override;
};
