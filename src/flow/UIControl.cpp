#include "flow/UIControl.h"

#include <string>

#include "data/GameSetting.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "flow/DeviceEvent.h"
#include "flow/GameControl.h"
#include "flow/Orientation.h"
#include "kit/UIQuitWindow.h"
#include "screens/UIAlert.h"
#include "screens/UIBottom.h"
#include "screens/UIGameTipBox.h"
#include "screens/UIGameWin.h"
#include "services/UmengEvent.h"

void UIControl::Awake() {
    uiControl = this;
    engine::GameObject& root = gameObject();
    uiRoot = &root;
    uiBottom = {engine::Bind<UIBottom>(root, "BottomPortrait", "UIControl"),
                engine::Bind<UIBottom>(root, "BottomLandscape", "UIControl")};
    uiGameTipBox = {engine::Bind<UIGameTipBox>(root, "BottomPortrait/GameTipBox", "UIControl"),
                    engine::Bind<UIGameTipBox>(root, "BottomLandscape/GameTipBox", "UIControl")};
    uiGameWin = engine::Bind<UIGameWin>(root, "GameWin", "UIControl");
    uiQuitWindow = engine::Bind<VantorSDK::UIQuitWindow>(root, "QuitWindow", "UIControl");
    uiAlert = engine::Bind<UIAlert>(root, "Alert", "UIControl");
    deviceEvent = engine::Bind<DeviceEvent>(root, "", "UIControl");
}

void UIControl::OnDestroy() {
    if (uiControl == this) uiControl = nullptr;
}

void UIControl::Init() {
    deviceEvent->Init([this](int d) { OnOrientationChange(d); }, false);
    ChangeOrientation(GameSetting::Instance()->orientation);
}

void UIControl::AutoStartGame() {
    bottom()->ShowFlashing(false);
    UmengEvent::Instance()->UmengOnEvent("game_start_normal", "play");
    GameControl::gameControl->StartNewGame();
}

void UIControl::ShowGameMenu() {
    bottom()->ShowFlashing(false);
    if (bottom()->gameObject().activeSelf()) uiGameTipBox[size_t(currentOrientation)]->Show(true);
}

bool UIControl::OnEscapeKeyDown() {
    // The open prompts close on the back key.
    if (uiQuitWindow->IsShow()) {
        uiQuitWindow->Show(false);
        return true;
    }
    if (uiAlert->IsShow()) {
        uiAlert->Show(false);
        return true;
    }
    if (uiGameWin->IsShow()) {
        uiGameWin->OnConfirm();
        return true;
    }
    return bottom()->OnEscapeKeyDown();
}

// On a desktop the window's shape is the device's orientation: automatic orientation lets the
// window take either shape and lays the table out for the shape it has.
void UIControl::ChangeOrientation(int o) {
    if (o == Orientation::landscape) Orientation::SetScreenOrientation(Orientation::ScreenLandscapeLeft);
    if (o == Orientation::portrait) Orientation::SetScreenOrientation(Orientation::ScreenPortrait);
    if (o == Orientation::automatic) Orientation::FollowDevice();
    engine::Debug::Log("kelvry: ChangeOrientation Orientation = " + std::to_string(o));
    ChangeUILayout(o == Orientation::automatic ? Orientation::CurrentOrientation() : o);
}

void UIControl::ChangeUILayout(int o) {
    engine::Debug::Log("kelvry: ChangeUILayout Orientation = " + std::to_string(o));
    if (o == Orientation::portrait) ChangePortraitLayout();
    if (o == Orientation::landscape) ChangeLandscapeLayout();
}

void UIControl::ChangePortraitLayout() {
    currentOrientation = 0;
    MoveDialogs(1, 0);
    GameControl::gameControl->SetLayout();
    engine::Messenger::Broadcast("ui_layout_changed", 0);
}

void UIControl::ChangeLandscapeLayout() {
    currentOrientation = 1;
    MoveDialogs(0, 1);
    GameControl::gameControl->SetLayout();
    engine::Messenger::Broadcast("ui_layout_changed", 1);
}

void UIControl::MoveDialogs(int from, int to) {
    uiBottom[size_t(from)]->Show(false);
    uiBottom[size_t(to)]->Show(true);
    for (UIGameTipBox* box : uiGameTipBox) box->Show(false);
}

void UIControl::OnOrientationChange(int deviceOrientation) {
    if (GameControl::gameControl->autoPlaying) {
        // Seen again once auto-play has ended.
        deviceEvent->orientation = 0;
        return;
    }
    const int s = Orientation::DeviceOrientationToScreenOrientation(deviceOrientation);
    if (GameSetting::Instance()->orientation == Orientation::automatic) {
        const int layout = Orientation::ScreentOrientationToMyOrientation(s);
        if (layout != currentOrientation) ChangeUILayout(layout);
        return;
    }
    // A fixed orientation follows a turn within its layout only (the engine turns a window
    // reshaped to the other layout back).
    if (Orientation::IsSameLayout(Orientation::CurrentScreenOrientation(), s)) Orientation::SetScreenOrientation(s);
}

void UIControl::ChangeHandedLayout() {
    currentOrientation = Orientation::CurrentOrientation();
    bottom()->SetLayout();
    engine::Messenger::Broadcast("ui_layout_changed", currentOrientation);
}

void UIControl::SetLockOrientation(bool locked) { deviceEvent->SetLocked(locked); }
