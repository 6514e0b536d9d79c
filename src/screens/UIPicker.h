#pragma once
#include "screens/UIDialog.h"

// A picker of the options screen: a dialog over it that leaves the back key to a prompt opened
// above it (an unlock question, its answer).
class UIPicker : public UIDialog {
  public:
    void DoClose() override;
};
