#pragma once
#include "engine/Routine.h"
#include "screens/UIDialog.h"

namespace engine {
class Button;
class TweenAnimation;
}  // namespace engine

// The game menu that slides up from the bottom bar: new game, restart, best move, statistics,
// cancel.
// Template: the panel "Panel" carries the slide tweens ("In" up, "Out" down).
class UIGameTipBox : public UIDialog {
  public:
    engine::Button* uiNewGameBtn = nullptr;
    engine::Button* uiRestartBtn = nullptr;
    engine::Button* uiBestMoveBtn = nullptr;
    engine::Button* uiStatsBtn = nullptr;
    engine::Button* uiCancelBtn = nullptr;
    engine::GameObject* uiReplayDisabled = nullptr;
    engine::GameObject* uiReplayEnabled = nullptr;
    engine::Button* uiBackground = nullptr;
    engine::TweenAnimation* tween = nullptr;

    // Restart is refused on a won game and before the first deal.
    static bool CanRestart();

    void Awake() override;
    void BeforeShow() override;
    // Hiding ends with the menu, however it was closed.
    void OnDisable() override { hideRoutine_ = 0; }

    void OnNewGameBtnClick();
    void OnRestartBtnClick();
    void OnBestMoveBtnClick();
    void OnBackgroundClick();
    // Slides the menu down, then closes it; nothing when it is not shown.
    void HideMenu();

  private:
    engine::Routine DoHideMenu();
    engine::RoutineId hideRoutine_ = 0;  // 0: not hiding
};
