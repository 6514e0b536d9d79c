#pragma once
#include "screens/UIDialog.h"

// Announces the magic wand just fetched; collecting it lets the wand button show the new count.
class UIMagicWandReward : public UIDialog {
  public:
    void Awake() override;
    void OnCloseClick();
    void OnGetClick();
};
