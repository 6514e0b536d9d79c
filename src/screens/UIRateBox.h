#pragma once
#include <vector>

#include "screens/UIDialog.h"

namespace engine {
class Button;
class Image;
class Toggle;
}  // namespace engine

// The star rating box: one to three stars thank the player, four or five open the store page;
// either way the player counts as rated.
class UIRateBox : public UIDialog {
  public:
    static inline const int RATE_NOTICE_OFF = 0;
    static inline const int RATE_NOTICE_1 = 1;
    static inline const int RATE_NOTICE_2 = 5;
    static inline const int RATE_NOTICE_3 = 10;

    // The filled stars shown while the box opens, one per star toggle.
    std::vector<engine::Image*> uiStarList;
    std::vector<engine::Toggle*> uiStarBGList;
    engine::Button* uiCloseBtn = nullptr;
    // 0 after a win, 1 to unlock an item; kept for the caller.
    int type = 0;

    void Awake() override;
    void Start() override;
    void AfterShow() override;
    void AfterClose() override;

    void SetType(int value) { type = value; }
    // star counts from 1, by the toggle's place among its siblings.
    void OnStarClick(bool isOn, int star);
    void OnCloseBtn();
};
