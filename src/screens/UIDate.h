#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Math.h"

namespace engine {
class Button;
class ClipAnimation;
class GameObject;
class Label;
}  // namespace engine

// One day cell of the daily calendar: its number or its crown, the selection ring, the look of a
// playable day and the new badge. A click broadcasts "on_daily_item_click" with the cell; the
// cell decides nothing itself. Template "Prefabs/UIDailyItem": a Button on the root with the
// children "After" (the look of a later day), "Before", "Number", "Crown", "PlatinumCrown",
// "Selected" and "New", and a ClipAnimation with the clip "GetCrown_spring_in_02".
class UIDate : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Prefabs/UIDailyItem";
    static constexpr const char* kCrownClip = "GetCrown_spring_in_02";

    bool clickable = false;
    engine::Label* uiNumber = nullptr;
    engine::GameObject* uiIconCrown = nullptr;
    engine::GameObject* uiIconPlatinumCrown = nullptr;
    engine::GameObject* uiTodayIcon = nullptr;
    engine::GameObject* uiBefore = nullptr;
    engine::GameObject* uiNewTipGo = nullptr;
    int year = 0;
    int month = 0;
    int day = 0;
    engine::ClipAnimation* ani = nullptr;

    // A cell made from the template under parent at that local position; nullptr when the
    // template cannot be built (logged).
    static UIDate* Create(engine::GameObject* parent, engine::Vector3 position);

    void Awake() override;

    void Set(int y, int m, int d, bool isCrown, bool isPlatinumCrown, bool isSelected, bool isBefore);
    void ShowCrown(bool show, bool playAni);
    void ShowPlatinumCrown(bool show, bool playAni);
    void HideCrowns();
    // Shows nothing and takes no click (a cell outside the month).
    void SetInvisiable();
    void SetSelected(bool selected);
    void SetClickable(bool isClickable) { clickable = isClickable; }
    void ShowNewTip(bool show);
    void Show(bool show);
    bool IsShowCrown() const;
    bool IsShowPlatinumCrown() const;
    // False for an inactive cell.
    bool Equal(const engine::DateTime& dt) const;
    engine::DateTime Date() const { return {year, month, day}; }
    // "[UIDate] year = 2026, month = 1, day = 5".
    std::string ToString() const;

  private:
    void ShowLook(bool before);
    void PlayCrownClip();

    engine::GameObject* after_ = nullptr;  // the look of a day after today
};
