#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "screens/UIBase.h"

namespace engine {
class Button;
class Toggle;
class TweenAnimation;
}  // namespace engine
class UIDaily;
class UIDaily3;
class UIDailyNotice;
class UIDialog;
class UIGameTipBox;
class UIOption;
class UIStatistics;
namespace VantorSDK {
class SelfAdIconData;
class UIAdIconNewGame;
}  // namespace VantorSDK

// The bottom bar of one layout: the game menu, options, statistics, daily, hint and undo
// buttons, placed for either hand; the collapsible part; the magic wand holder; the daily badge.
// Template properties: "leftContainer", "rightContainer" (three local positions each, slot 0 at
// the outer edge) and "landscape" (this copy serves the landscape layout).
class UIBottom : public UIBase {
  public:
    // Tween ids: the expand of the bar and its arrow, and the game button's flashing.
    static constexpr const char* kExpandTween = "Expand";
    static constexpr const char* kFlashTween = "Flash";

    engine::Button* uiOptionBtn = nullptr;
    engine::Button* uiRankBtn = nullptr;
    engine::Button* uiGameBtn = nullptr;
    engine::Button* uiHintBtn = nullptr;
    engine::Button* uiUndoBtn = nullptr;
    engine::Toggle* uiUpDownBtn = nullptr;
    engine::Button* uiBackGroundGo = nullptr;
    engine::GameObject* uiOptionTipGo = nullptr;
    engine::GameObject* uiDailyTipGo = nullptr;
    engine::GameObject* uiHintBtnDisabled = nullptr;
    engine::GameObject* uiHintBtnEnabled = nullptr;
    engine::GameObject* uiUndoBtnDisabled = nullptr;
    engine::GameObject* uiUndoBtnEnabled = nullptr;
    engine::GameObject* uiLeftCorner = nullptr;
    engine::GameObject* uiRightCorner = nullptr;
    UIGameTipBox* uiGameTipBox = nullptr;
    UIOption* uiOption = nullptr;
    UIStatistics* uiStatistics = nullptr;
    UIDaily* uiDaily = nullptr;
    UIDailyNotice* uiDailyNotice = nullptr;
    UIDaily3* ui7Day = nullptr;
    engine::GameObject* uiDevAdGo = nullptr;
    engine::GameObject* uiMagicWand = nullptr;
    VantorSDK::UIAdIconNewGame* uiAdIconNewGame = nullptr;
    std::vector<engine::Vector3> leftContainer;
    std::vector<engine::Vector3> rightContainer;
    engine::TweenAnimation* animBottom = nullptr;
    engine::TweenAnimation* animArrow = nullptr;
    engine::TweenAnimation* animPlay = nullptr;
    engine::GameObject* uiAdsIcon = nullptr;
    engine::GameObject* magicStic = nullptr;
    bool selfAdInit = false;
    bool isMenuAnimPlaying = false;
    bool landscape = false;

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnShow() override;
    void SetLayout();
    void SetBottomBtnState();
    void ToggleMenu(bool isOn);
    // Kept for a copy not yet woken, which shows it once it wakes.
    void ShowDailyTips(bool show);
    void ShowFlashing(bool show);
    // Opens the screen unless the game is finishing itself.
    void ShowDialog(UIDialog* dialog);
    void ShowDailyNoticeDailog();
    // A first daily win handed over by the win screen: the daily screens play its crown or medal
    // (only in the copy that is shown).
    void ShowUIDailyWinMedalAni(int days);
    void ShowUIDailyWinCrownAni(const engine::DateTime& dt, bool topScore);
    void Show7DayWinCrownAni(int dailyStatus);
    // True when a screen of this copy is open (it closes itself on the back key).
    bool OnEscapeKeyDown();
    void ShowDevAdButton();
    void OnRefreshSelfAdIcon();
    // The promotion interstitial for a tapped icon.
    void ShowSelfAdDialog(const VantorSDK::SelfAdIconData& iconData);

    void OnRankBtnClick();
    void OnGameBtnClick();
    void OnHintBtnClick();
    void OnUndoBtnClick();
    void OnBackgroundClick();

  private:
    bool LeftHanded() const;
    void Expand(float delay);
    void Collapse();
    engine::Routine DoMenuAnim(float delay, bool expand);
    // Where the wand and the promotion holders' sliders rest, and how long they take to get there.
    std::pair<float, float> StickSlide(bool expand) const;
    std::pair<float, float> AdsIconSlide(bool expand) const;
    void Slide(engine::GameObject* slider, std::pair<float, float> slide);
    void PlaceSliders();
    engine::Routine OnCheckSelfAd();

    std::vector<std::pair<std::string, std::uint64_t>> listeners_;
    engine::RoutineId selfAdRoutine_ = 0;
    bool dailyTips_ = false;
};
