#pragma once
#include <array>

#include "engine/Behaviour.h"

namespace VantorSDK {
class UIQuitWindow;
}
class DeviceEvent;
class UIAlert;
class UIBottom;
class UIGameTipBox;
class UIGameWin;

// The screen controller: owns the orientation, switches the user interface between its portrait
// and landscape copies and announces each switch; starts the first game.
class UIControl : public engine::Behaviour {
  public:
    static inline UIControl* uiControl = nullptr;

    engine::GameObject* uiRoot = nullptr;
    std::array<UIBottom*, 2> uiBottom{};
    std::array<UIGameTipBox*, 2> uiGameTipBox{};
    UIGameWin* uiGameWin = nullptr;
    VantorSDK::UIQuitWindow* uiQuitWindow = nullptr;
    UIAlert* uiAlert = nullptr;
    int currentOrientation = 0;
    DeviceEvent* deviceEvent = nullptr;

    UIBottom* bottom() const { return uiBottom[size_t(currentOrientation)]; }

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void AutoStartGame();
    void ShowGameMenu();
    // True when a screen took the back key.
    bool OnEscapeKeyDown();

    void ChangeOrientation(int o);
    void ChangeHandedLayout();
    void OnOrientationChange(int deviceOrientation);
    void ChangeUILayout(int o);
    void ChangePortraitLayout();
    void ChangeLandscapeLayout();
    void SetLockOrientation(bool locked);

  private:
    // Hands the open screens of one orientation's copies to the other's.
    void MoveDialogs(int from, int to);
};
