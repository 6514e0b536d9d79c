#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/Clock.h"
#include "engine/Routine.h"
#include "services/TeskGameObject.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class UIGiftProgress;

// A won game as the win screen shows it, once the game has recorded it.
struct GameWinResult {
    bool daily = false;
    engine::DateTime date;  // the game's date
    int score = 0;
    int moves = 0;
    std::string time;               // the clock's text
    std::array<bool, 3> newBest{};  // records beaten, by UIGameWin::Record
    int todayBest = 0;              // today's best score, this game's among them
    int record = 0;                 // the best score of all time
    bool firstDailyWin = false;     // a daily game's day solved for the first time
    bool topScoreInMonth = false;   // its score is the month's best
    int completedDays = 0;          // the month's solved days, this one's included
    int daysInMonth = 0;
    bool moreWinDays = false;  // the seven-day window has gained a day with a win
};

// The win screen: shows a recorded win's figures with today's best and the record, fills the gift
// bar, and hands a first daily win over to the daily screens' crown or medal animation on confirm.
// It records nothing: the game records the win before it opens the screen. Shown and hidden by
// activating its object.
class UIGameWin : public TeskGameObject {
  public:
    // Indices of the new-record marks.
    enum Record { kMoves = 0, kScore = 1, kTime = 2 };

    engine::Label* uiScore = nullptr;
    engine::Label* uiTime = nullptr;
    engine::Label* uiMoves = nullptr;
    engine::Label* uiTodayBest = nullptr;
    engine::Label* uiRecord = nullptr;
    engine::Button* uiNewGameBtn = nullptr;
    engine::Button* uiConformBtn = nullptr;
    std::array<engine::GameObject*, 3> uiRecordBar{};
    std::array<engine::GameObject*, 3> uiRecordStar{};
    UIGiftProgress* uiProgress = nullptr;
    engine::GameObject* uiBtnParent = nullptr;
    bool playingAni = false;
    bool playGetCrownAni = false;
    std::function<void()> confirmCallback;

    void Awake() override;

    void Show(bool show);
    bool IsShow() const { return gameObject().activeSelf(); }
    // Shows the recorded win and starts the screen's sequence; called right after Show(true).
    void SetData(const GameWinResult& result);
    void OnConfirmBtn();
    void OnNewGameBtn();
    // The back key: collects an open gift, else confirms once the buttons are shown.
    void OnEscapeKeyDown();

  private:
    engine::Routine DoWait(std::array<bool, 3> newBest);
    // The buttons are shown once the gift bar has filled; until then nothing leaves the screen.
    bool Ready() const;
};
