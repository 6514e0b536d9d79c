#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Routine.h"
#include "screens/UIDialog.h"

namespace engine {
class Button;
class Label;
class Toggle;
}  // namespace engine
class UIDaily30GetCrown;
class UIDaily30GetMedal;
class UIDailyInfo;
class UIDate;
struct DailyMonth;

// The daily challenge screen: a month of 42 day cells with crowns for solved days, a platinum
// crown for the month's best, today's new badge and later days that cannot be picked; the month's
// solved days with the medals for 10, 20 and every day; the crowns of all time; the picked day
// with play (today), replay (solved) or unlock after a rewarded video (a past unsolved day).
// Shows the month of the network time's `now` and the one before it. Reads the daily store and
// writes only the month it shows and the reminder setting; games start through GameActions once
// the screen has closed. Template: DailyPortrait / DailyLandscape; the explanation
// ("Info", UIDailyInfo) and the crown and medal overlays ("GetCrown", "GetMedal") are children.
class UIDaily : public UIDialog {
  public:
    static constexpr int kProgressWidth = 454;
    static constexpr int kProgressHeight = 24;
    static constexpr int kCellStepX = 80;
    static constexpr int kCellStepY = -70;

    engine::GameObject* dateObjParent = nullptr;
    std::vector<UIDate*> dateList;
    engine::Label* uiTitle = nullptr;
    engine::Label* uiDayTitle = nullptr;
    engine::Label* uiDayState = nullptr;
    engine::Label* uiAllWinTimes = nullptr;
    engine::Button* uiPageButtonNext = nullptr;
    engine::Button* uiPageButtonPrv = nullptr;
    engine::Button* uiPlayButton = nullptr;
    engine::Button* uiUnlockPlayButton = nullptr;
    engine::Button* uiCloseButton = nullptr;
    engine::Button* uiLeaderButton = nullptr;  // opens the scoreboard, when one is handed
    engine::Button* uiReplayButton = nullptr;
    engine::Button* uiInfoButton = nullptr;
    UIDaily30GetCrown* uiGetCrown = nullptr;
    UIDaily30GetMedal* uiGetMedal = nullptr;
    engine::Toggle* uiCheckToggle = nullptr;
    UIDailyInfo* uiDailyInfo = nullptr;
    engine::GameObject* uiProgress = nullptr;
    engine::Label* uiTotalDays = nullptr;
    std::array<engine::GameObject*, 3> uiMedalBarIcon{};
    std::array<engine::GameObject*, 3> uiMedalTopIcon{};
    std::array<engine::GameObject*, 3> uiDayStateIcon{};
    std::array<engine::GameObject*, 3> uiMedalTipBox{};
    std::array<engine::Label*, 3> uiMedalTipBoxStatus{};
    std::array<engine::Label*, 3> uiMedalTipBoxProgress{};
    UIDate* selectedDate = nullptr;
    UIDialog* uiScoreboard = nullptr;  // the best scores, opened by the leader button

    UIDaily() { receivesPointer_ = true; }

    void Awake() override;
    void BeforeShow() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEventData&) override { HideMedalTips(); }

    void ShowMonthData(int year, int month);
    void OnNextBtn();
    void OnPrvBtn();
    void OnDateClick(UIDate* date);
    void OnPlayBtn();
    void OnUnlockPlayBtn();
    void OnCloseBtn();
    void OnInfoBtn();
    void OnNotifyChange(bool isOn);
    void OnMedalTipClick(int index);
    // The crown of a daily game won for the first time: the overlay, then the day's crown.
    void ShowUIDailyWinCrownAni(const engine::DateTime& dt, bool topScore, Callback callback);
    // A medal reached with the month's `days`th solved day.
    void ShowUIDailyWinMedalAni(int days, Callback callback);
    // A win's crown or medal is still being shown; the calendar is redrawn when it ends.
    bool IsPlayingWinAni() const { return playingWinAni_; }
    static std::string UppercaseFirst(const std::string& s);
    // The localized full name of the month (1 to 12).
    static std::string MonthName(int month);

  private:
    void CreateCalendar();
    void BindMedals(engine::GameObject& root);
    void ApplyCells(const DailyMonth& shown);
    void ShowMedals(int complete, int days);
    void PlaceBarMedals(int days);
    void Select(UIDate* cell);
    void ShowDayStateIcon(const UIDate* cell);
    void ShowDayButtons(bool play, bool unlock, bool replay);
    void HideMedalTips();
    // Starts the day's game once the screen has closed; a day with no deal is refused.
    void PlayDay(const engine::DateTime& date);
    bool ShowsNowMonth() const;
    engine::Routine SetSelectedData(int year, int month, int day);
    engine::Routine DoSetMedalTipInfo(int index, int complete, int total);
    engine::Routine DoShowUIDailyWinCrownAni(engine::DateTime dt, bool topScore);
    engine::Routine DoShowUIDailyWinMedalAni(int medal);

    bool playingWinAni_ = false;
};
