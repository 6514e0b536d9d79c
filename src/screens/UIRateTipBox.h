#pragma once
#include "screens/UIDialog.h"

namespace engine {
class Button;
}

// The older rate prompt: later moves the prompt's stage on, rate opens the store page.
class UIRateTipBox : public UIDialog {
  public:
    static inline const int RATE_NOTICE_OFF = 0;
    static inline const int RATE_NOTICE_1 = 2;
    static inline const int RATE_NOTICE_2 = 7;
    static inline const int RATE_NOTICE_3 = 10;

    engine::Button* uiLaterBtn = nullptr;
    engine::Button* uiRateBtn = nullptr;
    int type = 0;

    void Awake() override;
    void OnLaterBtn();
    void OnRateBtn();
};
