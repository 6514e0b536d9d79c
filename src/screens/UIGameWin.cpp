#include "screens/UIGameWin.h"

#include <string>

#include "data/GameSetting.h"
#include "data/Stats.h"
#include "data/TotalStats.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/GameControl.h"

void UIGameWin::Awake() {
    uiResult = engine::Bind<engine::Label>(gameObject(), "Panel/Result", "UIGameWin");
    uiNewGameBtn = engine::Bind<engine::Button>(gameObject(), "Panel/NewGame", "UIGameWin");
    if (uiNewGameBtn) uiNewGameBtn->onClick.AddListener([this] { OnConfirm(); });
}

void UIGameWin::SetData() {
    const Stats& stats = *Stats::Instance();
    TotalStats& total = *TotalStats::Instance();
    const int mode = GameSetting::Instance()->cardMode;
    std::string best;
    if (total.IsNewBestScore(mode, stats.score)) best += "\nNew best score!";
    if (total.IsNewBestMoves(mode, stats.moves)) best += "\nNew best moves!";
    if (total.IsNewBestTime(mode, stats.timeElapse)) best += "\nNew best time!";
    total.SetGameStats(mode, true, stats.score, stats.moves, stats.timeElapse);
    GameControl::gameControl->SetEmptyHistory();
    if (uiResult)
        uiResult->SetText("Score " + std::to_string(stats.score) + "   Moves " + std::to_string(stats.moves) +
                          "   Time " + Stats::Instance()->time() + best);
}

void UIGameWin::OnConfirm() {
    Show(false);
    GameControl::gameControl->StartNewGame();
}
