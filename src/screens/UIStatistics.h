#pragma once
#include "screens/UIDialog.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class UIAlert;

// The lifetime statistics in three columns (all games, draw one, draw three), with a reset
// after a confirmation.
class UIStatistics : public UIDialog {
  public:
    engine::Button* uiResetBtn = nullptr;
    engine::Button* uiConfirmBtn = nullptr;
    engine::Button* uiCloseBtn = nullptr;
    engine::Label* uiTotalGamesPlayed = nullptr;
    engine::Label* uiTotalGamesWon = nullptr;
    engine::Label* uiTotalWiningStreak = nullptr;
    engine::Label* uiTotalWinPercentage = nullptr;
    engine::Label* uiTotalBestMoves = nullptr;
    engine::Label* uiTotalBestTime = nullptr;
    engine::Label* uiTotalBestScore = nullptr;
    engine::Label* uiTotalCumulativeScore = nullptr;
    engine::Label* uiDraw1GamesPlayed = nullptr;
    engine::Label* uiDraw1GamesWon = nullptr;
    engine::Label* uiDraw1WiningStreak = nullptr;
    engine::Label* uiDraw1WinPercentage = nullptr;
    engine::Label* uiDraw1BestMoves = nullptr;
    engine::Label* uiDraw1BestTime = nullptr;
    engine::Label* uiDraw1BestScore = nullptr;
    engine::Label* uiDraw1CumulativeScore = nullptr;
    engine::Label* uiDraw3GamesPlayed = nullptr;
    engine::Label* uiDraw3GamesWon = nullptr;
    engine::Label* uiDraw3WiningStreak = nullptr;
    engine::Label* uiDraw3WinPercentage = nullptr;
    engine::Label* uiDraw3BestMoves = nullptr;
    engine::Label* uiDraw3BestTime = nullptr;
    engine::Label* uiDraw3BestScore = nullptr;
    engine::Label* uiDraw3CumulativeScore = nullptr;
    UIAlert* uiAlert = nullptr;  // asks before a reset

    void Awake() override;
    void AfterShow() override;

    void SetStats();
    // Asks through the shared alert; confirming resets the store and refreshes the columns.
    void OnResetBtn();
};
