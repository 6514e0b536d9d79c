#pragma once
#include <vector>

#include "engine/Routine.h"
#include "screens/UIDialog.h"

namespace engine {
class Button;
}
class UIDaily3HistoryItem;
class UIDaily3Item;

// The seven-day challenge: the days of the score window, each done once it has a win, and their
// history (date and best score, the best day marked), on two tabs or side by side. Reads
// ScoreStats only. Template properties: "showTabBtn" (the two tabs); the item holders are the
// children of "Panel/Tab1/Items", the history row holders those of "Panel/Tab2/Rows".
class UIDaily3 : public UIDialog {
  public:
    bool showTabBtn = false;
    engine::Button* uiTab1SelectedBtn = nullptr;
    engine::Button* uiTab2SelectedBtn = nullptr;
    engine::Button* uiTab1SelectBtn = nullptr;
    engine::Button* uiTab2SelectBtn = nullptr;
    engine::Button* uiConfirmBtn = nullptr;
    engine::GameObject* uiTab1ContentGo = nullptr;
    engine::GameObject* uiTab2ContentGo = nullptr;
    engine::GameObject* uiGetCrownGo = nullptr;
    std::vector<engine::GameObject*> uiDailyItemGoList;
    std::vector<engine::GameObject*> uiDailyHistoryItemGoList;
    std::vector<UIDaily3HistoryItem*> dailyHistoryItemList;
    std::vector<UIDaily3Item*> dailyItemList;

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;
    void Start() override;
    void AfterShow() override;

    void SelectTab(int tab);
    // The window's day `dailyStatus` (0 to 6) was won: its item turns done.
    void ShowUIDailyWinCrownAni(int dailyStatus);

  private:
    engine::Routine DoShowUIDailyWinCrownAni(int dailyStatus);
};
