#pragma once
#include <array>
#include <string>

#include "engine/Behaviour.h"

class DeviceEvent;
class UIAlert;
class UIBottom;
class UIDaily;
class UIDaily2;
class UIDaily3;
class UIDialog;
class UIGameTipBox;
class UIFetchMagicWand;
class UIGameWin;
class UIMagicWandReward;
class UIOption;
class UIStatistics;
class UITipQuit;

// The screen controller: owns the orientation, switches the user interface between its portrait
// and landscape copies and announces each switch; starts the first game.
class UIControl : public engine::Behaviour {
  public:
    static inline UIControl* uiControl = nullptr;

    engine::GameObject* uiRoot = nullptr;
    std::array<UIBottom*, 2> uiBottom{};
    std::array<UIGameTipBox*, 2> uiGameTipBox{};
    std::array<UIStatistics*, 2> uiStatistics{};
    std::array<UIOption*, 2> uiOption{};
    std::array<UIDaily*, 2> uiDaily{};
    std::array<UIDaily3*, 2> ui7Day{};
    std::array<UIDaily2*, 2> uiDaily2{};  // the daily scoreboard
    UIGameWin* uiGameWin = nullptr;
    UITipQuit* uiQuitWindow = nullptr;
    UIAlert* uiAlert = nullptr;
    UIFetchMagicWand* uiFetchMagicWand = nullptr;
    UIMagicWandReward* uiMagicWandReward = nullptr;
    int currentOrientation = 0;
    DeviceEvent* deviceEvent = nullptr;

    UIBottom* bottom() const { return uiBottom[size_t(currentOrientation)]; }

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void AutoStartGame();
    void ShowGameMenu();
    // True when a screen took the back key: an open prompt (which closes itself, or is answered
    // "no"), the win screen (which confirms), or the bottom bar.
    bool OnEscapeKeyDown();

    void ChangeOrientation(int o);
    void ChangeHandedLayout();
    void OnOrientationChange(int deviceOrientation);
    void ChangeUILayout(int o);
    void ChangePortraitLayout();
    void ChangeLandscapeLayout();
    void SetLockOrientation(bool locked);
    // Opens a screen by its class name (the program's --screen option; a picker of the options
    // screen opens over it); false for a name of no screen that opens by itself.
    bool OpenScreen(const std::string& name);

  private:
    // The options screen of the current layout, with the picker of that name shown over it.
    bool OpenOptionScreen(const std::string& name);
    void BindDailyScreens();
    // The daily screens by class name, for OpenScreen.
    bool OpenDailyScreen(const std::string& name);
    // The kit's dialogs by class name, for OpenScreen: each is made for the showing.
    bool OpenKitScreen(const std::string& name);
    // Hands the open screens of one orientation's copies to the other's.
    void MoveDialogs(int from, int to);
    // The copy `to` opens when `from` is open; `from` closes.
    static void ShowThenClose(UIDialog& from, UIDialog& to);
};
