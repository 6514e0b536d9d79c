#pragma once
#include <array>
#include <functional>

#include "engine/Routine.h"
#include "services/TeskGameObject.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class UIGiftProgress;

// The win screen: records the won game in the score lists, the daily progress and the lifetime
// statistics, shows its figures with today's best and the record, fills the gift bar, and hands a
// first daily win over to the daily screens' crown or medal animation on confirm. Shown and hidden
// by activating its object.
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
    // Records the win and starts the screen's sequence; called right after Show(true).
    void SetData();
    void OnConfirmBtn();
    void OnNewGameBtn();
    // The back key: collects an open gift, else confirms once the buttons are shown.
    void OnEscapeKeyDown();

  private:
    engine::Routine DoWait(std::array<bool, 3> newBest);
    // The buttons are shown once the gift bar has filled; until then nothing leaves the screen.
    bool Ready() const;
};
