/*
 * Runs the in-game menu, whose buttons act on GameActions::current and then slide the menu away.
 * BeforeShow sets the restart button's look from CanRestart. Hiding goes through HideMenu, which
 * starts one coroutine that plays the slide, waits and closes the dialog; hideRoutine_ marks that
 * it is under way.
 */
#include "screens/UIGameTipBox.h"

#include "data/SoundManager.h"
#include "engine/Template.h"
#include "engine/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "screens/GameActions.h"
#include "services/UmengEvent.h"

namespace {
// A fixed wait, not tied to the tween's end: a slide longer than this would be cut off by the
// close.
constexpr double kHideSeconds = 0.5;
}  // namespace

bool UIGameTipBox::CanRestart() {
    const GameActions* game = GameActions::current;
    return game && !game->won() && game->dealt();
}

void UIGameTipBox::Awake() {
    UIDialog::Awake();
    engine::GameObject& root = gameObject();
    uiNewGameBtn = engine::Bind<engine::Button>(root, "Panel/NewGame", "UIGameTipBox");
    uiRestartBtn = engine::Bind<engine::Button>(root, "Panel/Restart", "UIGameTipBox");
    uiBestMoveBtn = engine::Bind<engine::Button>(root, "Panel/BestMove", "UIGameTipBox");
    uiStatsBtn = engine::Bind<engine::Button>(root, "Panel/Stats", "UIGameTipBox");
    uiCancelBtn = engine::Bind<engine::Button>(root, "Panel/Cancel", "UIGameTipBox");
    uiReplayEnabled = engine::BindObject(root, "Panel/Restart/Enabled", "UIGameTipBox");
    uiReplayDisabled = engine::BindObject(root, "Panel/Restart/Disabled", "UIGameTipBox");
    uiBackground = engine::Bind<engine::Button>(root, "Background", "UIGameTipBox");
    tween = engine::Bind<engine::TweenAnimation>(root, "Panel", "UIGameTipBox");
    auto onClick = [](engine::Button* button, std::function<void()> handler) {
        if (button) button->onClick.AddListener(std::move(handler));
    };
    onClick(uiNewGameBtn, [this] { OnNewGameBtnClick(); });
    onClick(uiRestartBtn, [this] { OnRestartBtnClick(); });
    onClick(uiBestMoveBtn, [this] { OnBestMoveBtnClick(); });
    onClick(uiStatsBtn, [this] { HideMenu(); });
    onClick(uiCancelBtn, [this] { HideMenu(); });
    onClick(uiBackground, [this] { OnBackgroundClick(); });
}

void UIGameTipBox::BeforeShow() {
    const bool enabled = CanRestart();
    if (uiRestartBtn) uiRestartBtn->SetInteractable(enabled);
    if (uiReplayEnabled) uiReplayEnabled->SetActive(enabled);
    if (uiReplayDisabled) uiReplayDisabled->SetActive(!enabled);
}

void UIGameTipBox::OnNewGameBtnClick() {
    UmengEvent::Instance()->UmengOnEvent("game_start_normal", "play");
    if (GameActions::current) GameActions::current->StartNewGame();
    HideMenu();
}

void UIGameTipBox::OnRestartBtnClick() {
    // The button's state dates from BeforeShow, so the game is asked again at the click.
    if (!CanRestart()) return;
    if (GameActions::current) GameActions::current->RestartGame();
    HideMenu();
}

void UIGameTipBox::OnBestMoveBtnClick() {
    // HideMenu only starts the slide and returns, so the best move is requested while the menu is
    // still on its way out.
    HideMenu();
    if (GameActions::current) GameActions::current->ShowBestMove();
}

void UIGameTipBox::OnBackgroundClick() {
    HideMenu();
}

void UIGameTipBox::HideMenu() {
    // A second click during the slide finds a nonzero id and starts nothing, so the sound and the
    // close happen once.
    if (IsShow() && !hideRoutine_) hideRoutine_ = StartCoroutine(DoHideMenu());
}

engine::Routine UIGameTipBox::DoHideMenu() {
    SoundManager::Instance()->PlaySound("main_menu_slide_out-wav");
    // The way out is the "In" tweens played in reverse, not the "Out" ones.
    if (tween) tween->PlayBackwards("In");
    co_await engine::Wait::Seconds(kHideSeconds);
    // Cleared before closing, so the next show can be hidden again.
    hideRoutine_ = 0;
    // The panel has already slid away, so the dialog closes without a further animation.
    Close(false);
}
