#pragma once
#include <array>
#include <vector>

#include "screens/UIDialog.h"

namespace engine {
class Button;
class Label;
class Toggle;
}  // namespace engine
class UIDaily2Item;

// The daily scoreboard: today's wins and the seven-day window's best scores on two tabs, the
// window's days as a bar with crowns on days 1, 3 and 7 and the best day marked, and today's
// best while its button is held. Reads ScoreStats only; its new-game button deals a normal game
// once the screen has closed. Template: the row holders are the children of "Panel/Today/Rows"
// and "Panel/Days7/Rows".
class UIDaily2 : public UIDialog {
  public:
    static constexpr size_t kWindowDays = 7;

    engine::Button* uiScoreBtn = nullptr;  // opens the seven-day challenge, when one is handed
    engine::Button* uiNewGameBtn = nullptr;
    engine::Button* uiConfirmBtn = nullptr;
    std::array<engine::Toggle*, 2> uiTabToggle{};  // today, seven days
    std::vector<engine::GameObject*> todayList;
    std::vector<engine::GameObject*> day7List;
    std::vector<UIDaily2Item*> todayItemList;
    std::vector<UIDaily2Item*> day7ItemList;
    engine::GameObject* todayGo = nullptr;
    engine::GameObject* day7Go = nullptr;
    engine::Toggle* uiCrown01 = nullptr;
    engine::Toggle* uiCrown03 = nullptr;
    engine::Toggle* uiCrown07 = nullptr;
    std::array<engine::Toggle*, kWindowDays> uiDay7Toggle{};
    std::array<engine::GameObject*, kWindowDays> uiDay7Record{};
    engine::GameObject* uiDay7Bar = nullptr;
    engine::GameObject* uiTodayTipGo = nullptr;
    engine::GameObject* uiTipBGGo = nullptr;
    engine::Label* uiTodayTipScore = nullptr;
    engine::Label* uiTodayTipTime = nullptr;
    engine::Label* uiTodayTipMoves = nullptr;
    engine::Label* uiTodayTipDate = nullptr;
    UIDialog* uiSevenDay = nullptr;  // the seven-day challenge

    void Awake() override;
    void Start() override;
    void Update() override;
    void AfterShow() override;

    void OnToggleChange();
    void OnNewGameBtn();
    // Today's best shows while its button is held.
    void OnTipBGPress(engine::GameObject* go, bool state);

  private:
    void Refresh();
    void ShowTodayList();
    void Show7DayList();
    void Show7DayBar();
    void ShowTodayTip();

    bool tipPressed_ = false;
};
