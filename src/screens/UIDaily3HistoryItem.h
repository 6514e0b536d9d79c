#pragma once
#include "screens/UIDaily2Item.h"

// One row of the seven-day history: a scoreboard row (its number, the day's date and best score,
// the marker of the window's best day) with the background of every other row. Template
// "Prefabs/UI_Daily3HistoryItem": a scoreboard row's children and "Background".
class UIDaily3HistoryItem : public UIDaily2Item {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_Daily3HistoryItem";

    engine::GameObject* uiBGGo = nullptr;

    void ShowBackground(bool show);

  protected:
    void BindParts() override;
};
