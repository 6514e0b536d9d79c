#pragma once
#include "screens/UIBase.h"

namespace engine {
class Button;
}
class UIDailyNotice;
class UIGameTipBox;

// The bottom bar: the game menu and undo; the daily badge and notice.
class UIBottom : public UIBase {
  public:
    engine::Button* uiGameBtn = nullptr;
    engine::Button* uiUndoBtn = nullptr;
    engine::GameObject* uiDailyTipGo = nullptr;
    UIGameTipBox* uiGameTipBox = nullptr;
    UIDailyNotice* uiDailyNotice = nullptr;

    void Awake() override;
    // The bar has one look for both hands.
    void SetLayout() {}
    // The game button has no flashing look.
    void ShowFlashing(bool) {}
    void ShowDailyTips(bool show);
    // Play starts today's daily game.
    void ShowDailyNoticeDailog();
    // Handled when the game menu was open (it closes).
    bool OnEscapeKeyDown();
    void OnGameBtnClick();
};
