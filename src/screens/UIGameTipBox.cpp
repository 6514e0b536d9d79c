#include "screens/UIGameTipBox.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "flow/GameControl.h"
#include "services/UmengEvent.h"

void UIGameTipBox::Awake() {
    uiNewGameBtn = engine::Bind<engine::Button>(gameObject(), "NewGame", "UIGameTipBox");
    uiRestartBtn = engine::Bind<engine::Button>(gameObject(), "Restart", "UIGameTipBox");
    uiCancelBtn = engine::Bind<engine::Button>(gameObject(), "Cancel", "UIGameTipBox");
    if (uiNewGameBtn)
        uiNewGameBtn->onClick.AddListener([this] {
            UmengEvent::Instance()->UmengOnEvent("game_start_normal", "play");
            GameControl::gameControl->StartNewGame();
            Show(false);
        });
    if (uiRestartBtn)
        uiRestartBtn->onClick.AddListener([this] {
            if (GameControl::gameControl->isWin) return;
            GameControl::gameControl->RestartGame();
            Show(false);
        });
    if (uiCancelBtn) uiCancelBtn->onClick.AddListener([this] { Show(false); });
}

void UIGameTipBox::OnShow() {
    const GameControl& game = *GameControl::gameControl;
    if (uiRestartBtn) uiRestartBtn->SetInteractable(!game.isWin && !game.gameInit);
}
