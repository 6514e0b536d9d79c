/*
 * Finds the game's screens under the UI root, links them to one another and keeps the right set
 * showing as the window changes shape. Many screens exist twice, once for portrait and once for
 * landscape, and currentOrientation picks the copy in use. Awake must run before Init, which
 * starts the device listener and chooses the first layout. A change of layout goes through
 * MoveDialogs, which carries open screens over to the other copy, and ends with a
 * UI_LAYOUT_CHANGED message to the rest of the game. OpenScreen shows a screen by name, and
 * OnEscapeKeyDown decides who gets the back key.
 */
#include "flow/UIControl.h"

#include <string>

#include "data/GameSetting.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "flow/BannerInset.h"
#include "flow/DeviceEvent.h"
#include "flow/GameControl.h"
#include "flow/Orientation.h"
#include "kit/AdSdk.h"
#include "kit/InterstitalController.h"
#include "kit/UIGDPRConfirmDialog.h"
#include "kit/UILoadingAds.h"
#include "kit/UIQuitWindow.h"
#include "kit/UITipRate.h"
#include "screens/UIAlert.h"
#include "screens/UIBottom.h"
#include "screens/UIDaily.h"
#include "screens/UIDaily2.h"
#include "screens/UIDaily3.h"
#include "screens/UIDaily30GetCrown.h"
#include "screens/UIDaily30GetMedal.h"
#include "screens/UIDailyInfo.h"
#include "screens/UIDailyNotice.h"
#include "screens/UIFetchMagicWand.h"
#include "screens/UIGameTipBox.h"
#include "screens/UIGameWin.h"
#include "screens/UIGetCrown.h"
#include "screens/UIGiftGet.h"
#include "screens/UIMagicWand.h"
#include "screens/UIMagicWandButton.h"
#include "screens/UIMagicWandReward.h"
#include "screens/UIMessageBoxNY.h"
#include "screens/UIOption.h"
#include "screens/UIRateBox.h"
#include "screens/UIStatistics.h"
#include "screens/UITipInvite.h"
#include "screens/UITipQuit.h"
#include "services/MessageDefine.h"
#include "services/UmengEvent.h"

void UIControl::Awake() {
    uiControl = this;
    engine::GameObject& root = gameObject();
    uiRoot = &root;
    root.AddComponent<BannerInset>();
    // In these pairs index 0 is portrait and 1 is landscape, matching the values
    // currentOrientation takes; swapping two entries would show the wrong copy.
    uiBottom = {engine::Bind<UIBottom>(root, "BottomPortrait", "UIControl"),
                engine::Bind<UIBottom>(root, "BottomLandscape", "UIControl")};
    uiGameTipBox = {engine::Bind<UIGameTipBox>(root, "BottomPortrait/GameTipBox", "UIControl"),
                    engine::Bind<UIGameTipBox>(root, "BottomLandscape/GameTipBox", "UIControl")};
    uiStatistics = {engine::Bind<UIStatistics>(root, "StatisticsPortrait", "UIControl"),
                    engine::Bind<UIStatistics>(root, "StatisticsLandscape", "UIControl")};
    uiOption = {engine::Bind<UIOption>(root, "OptionPortrait", "UIControl"),
                engine::Bind<UIOption>(root, "OptionLandscape", "UIControl")};
    // There is one invitation dialog for both option windows, so it needs no moving when the
    // layout changes.
    auto* tipInvite = engine::Bind<UITipInvite>(root, "TipInvite", "UIControl");
    for (UIOption* option : uiOption)
        if (option) option->uiTipInvite = tipInvite;
    // The same index on both sides ties a bar to the windows of its own layout, so its buttons do
    // not open the other layout's copy.
    for (size_t i = 0; i < uiBottom.size(); ++i)
        if (uiBottom[i]) {
            uiBottom[i]->uiStatistics = uiStatistics[i];
            uiBottom[i]->uiOption = uiOption[i];
        }
    uiGameWin = engine::Bind<UIGameWin>(root, "GameWin", "UIControl");
    uiQuitWindow = engine::Bind<UITipQuit>(root, "TipQuit", "UIControl");
    uiAlert = engine::Bind<UIAlert>(root, "Alert", "UIControl");
    uiFetchMagicWand = engine::Bind<UIFetchMagicWand>(root, "FetchMagicWand", "UIControl");
    uiMagicWandReward = engine::Bind<UIMagicWandReward>(root, "MagicWandReward", "UIControl");
    // Each bar's wand button uses the one wand effect, and offers the one fetch dialog.
    auto* magicWand = engine::Bind<UIMagicWand>(root, "MagicWand", "UIControl");
    for (UIBottom* bar : uiBottom)
        if (auto* button =
                bar ? bar->gameObject().GetComponentInChildren<UIMagicWandButton>(true) : nullptr) {
            button->wand = magicWand;
            button->uiFetchMagicWand = uiFetchMagicWand;
        }
    // The screens that ask through the shared alert, or open the wand reward, are handed them.
    for (UIStatistics* statistics : uiStatistics)
        if (statistics) statistics->uiAlert = uiAlert;
    if (uiFetchMagicWand) {
        uiFetchMagicWand->uiAlert = uiAlert;
        uiFetchMagicWand->uiMagicWandReward = uiMagicWandReward;
    }
    if (UIGiftGet* gift =
            uiGameWin ? uiGameWin->gameObject().GetComponentInChildren<UIGiftGet>(true) : nullptr)
        gift->uiAlert = uiAlert;
    // Comes after the bars are bound, because it writes the daily screens into them.
    BindDailyScreens();
    deviceEvent = engine::Bind<DeviceEvent>(root, "", "UIControl");
}

void UIControl::BindDailyScreens() {
    engine::GameObject& root = gameObject();
    uiDaily = {engine::Bind<UIDaily>(root, "DailyPortrait", "UIControl"),
               engine::Bind<UIDaily>(root, "DailyLandscape", "UIControl")};
    ui7Day = {engine::Bind<UIDaily3>(root, "Daily3Portrait", "UIControl"),
              engine::Bind<UIDaily3>(root, "Daily3Landscape", "UIControl")};
    uiDaily2 = {engine::Bind<UIDaily2>(root, "Daily2Portrait", "UIControl"),
                engine::Bind<UIDaily2>(root, "Daily2Landscape", "UIControl")};
    // Links run within one layout: bar to daily screens, daily screen to scoreboard, scoreboard to
    // the seven-day screen. Missing copies are passed over.
    for (size_t i = 0; i < uiBottom.size(); ++i) {
        if (uiBottom[i]) {
            uiBottom[i]->uiDaily = uiDaily[i];
            uiBottom[i]->ui7Day = ui7Day[i];
        }
        if (uiDaily[i]) uiDaily[i]->uiScoreboard = uiDaily2[i];
        if (uiDaily2[i]) uiDaily2[i]->uiSevenDay = ui7Day[i];
    }
}

void UIControl::OnDestroy() {
    // When another instance has taken the static pointer in the meantime, it keeps it.
    if (uiControl == this) uiControl = nullptr;
}

void UIControl::Init() {
    // The listener holds this object's pointer, so the control has to live as long as the device
    // watcher can call it.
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
    // The tip box is a child of the bar, so it is opened only while that bar is active.
    if (bottom()->gameObject().activeSelf()) uiGameTipBox[size_t(currentOrientation)]->Show(true);
}

// Returns true when the key is spoken for. The order matters: dialogs that close themselves come
// first, then the message boxes, the win screen and last the bar, so one press does not also act
// on a screen further back.
bool UIControl::OnEscapeKeyDown() {
    // Dialogs close themselves on the back key after this frame's updates.
    const GameControl& game = *GameControl::gameControl;
    if (uiQuitWindow->IsShow() || uiAlert->IsShow() || game.uiRateBox->IsShow() || game.uiTipInvite->IsShow())
        return true;
    if (uiFetchMagicWand->IsShow() || uiMagicWandReward->IsShow()) return true;
    // Both option windows are asked, whatever the layout, while the scoreboard below is asked in
    // the current layout alone.
    for (const UIOption* option : uiOption)
        if (option && option->IsShow()) return true;
    const UIDaily2* scoreboard = uiDaily2[size_t(currentOrientation)];
    const UIDailyNotice* notice = bottom()->uiDailyNotice;
    if ((scoreboard && scoreboard->IsShow()) || (notice && notice->IsShow())) return true;
    // Returns after the first box found, so one press cancels one box even if both are open.
    for (UIMessageBoxNY* box : {game.uiMessageBoxNY, game.uiMessageBoxYN})
        if (box->IsShow()) {
            box->OnCancelBtn();
            return true;
        }
    if (uiGameWin->IsShow()) {
        uiGameWin->OnEscapeKeyDown();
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
    // ChangeUILayout knows just portrait and landscape and ignores other values, so automatic is
    // first resolved to the shape the window has now.
    ChangeUILayout(o == Orientation::automatic ? Orientation::CurrentOrientation() : o);
}

void UIControl::ChangeUILayout(int o) {
    engine::Debug::Log("kelvry: ChangeUILayout Orientation = " + std::to_string(o));
    if (o == Orientation::portrait) ChangePortraitLayout();
    if (o == Orientation::landscape) ChangeLandscapeLayout();
}

void UIControl::ChangePortraitLayout() {
    // Set before the message goes out, so that listeners which read it find the new layout. The
    // same holds for landscape.
    currentOrientation = 0;
    MoveDialogs(1, 0);
    engine::Messenger::Broadcast(MessageDefine::UI_LAYOUT_CHANGED, 0);
}

void UIControl::ChangeLandscapeLayout() {
    currentOrientation = 1;
    MoveDialogs(0, 1);
    engine::Messenger::Broadcast(MessageDefine::UI_LAYOUT_CHANGED, 1);
}

// Moves what is open from one layout's copies to the other's. It may also run when the target
// layout is already in use, as at the first Init: the from side then has nothing open to hand over
// and is simply closed.
void UIControl::MoveDialogs(int from, int to) {
    uiBottom[size_t(from)]->Show(false);
    uiBottom[size_t(to)]->Show(true);
    // Tip boxes are closed in both layouts and not carried over.
    for (UIGameTipBox* box : uiGameTipBox) box->Close(false);
    if (uiOption[size_t(from)] && uiOption[size_t(to)]) {
        UIOption& fromOption = *uiOption[size_t(from)];
        UIOption& toOption = *uiOption[size_t(to)];
        // The option window goes first, since its pickers are shown on top of it below.
        ShowThenClose(fromOption, toOption);
        const std::array<UIDialog*, UIOption::kPickerCount> fromPickers = fromOption.pickers();
        const std::array<UIDialog*, UIOption::kPickerCount> toPickers = toOption.pickers();
        // Pickers are matched by their place in the two arrays, so pickers() has to list them in
        // the same order for both windows.
        for (size_t i = 0; i < fromPickers.size(); ++i)
            if (fromPickers[i] && toPickers[i] && fromPickers[i]->IsShow()) {
                // Switched off directly instead of through Close, and the copy in the other layout
                // is shown in its place.
                fromPickers[i]->gameObject().SetActive(false);
                toPickers[i]->Show(true);
            }
    }
    ShowThenClose(*uiStatistics[size_t(from)], *uiStatistics[size_t(to)]);
    // Pairs with a missing half are left alone, so a screen bound for one layout only stays as it
    // is.
    auto move = [](UIDialog* fromDialog, UIDialog* toDialog) {
        if (fromDialog && toDialog) ShowThenClose(*fromDialog, *toDialog);
    };
    UIDaily* fromDaily = uiDaily[size_t(from)];
    UIDaily* toDaily = uiDaily[size_t(to)];
    move(fromDaily, toDaily);
    // The explanation belongs to the daily screen and follows once that has been moved.
    if (fromDaily && toDaily) move(fromDaily->uiDailyInfo, toDaily->uiDailyInfo);
    move(ui7Day[size_t(from)], ui7Day[size_t(to)]);
    move(uiDaily2[size_t(from)], uiDaily2[size_t(to)]);
}

void UIControl::ShowThenClose(UIDialog& from, UIDialog& to) {
    // IsShow has to be asked before Close, which would otherwise lose the answer. Close also runs
    // on a screen that was not open.
    if (from.IsShow()) to.Show(true);
    from.Close(true);
}

// Called by the device listener set up in Init. What a turn does depends on the setting: automatic
// may switch the layout, a fixed one just passes on turns that fit it.
void UIControl::OnOrientationChange(int deviceOrientation) {
    if (GameControl::gameControl->autoPlaying) {
        // Seen again once auto-play has ended.
        deviceEvent->orientation = 0;
        return;
    }
    // Two steps lead from the device to a layout: first the screen orientation, then portrait or
    // landscape. A fixed orientation needs the first step alone.
    const int s = Orientation::DeviceOrientationToScreenOrientation(deviceOrientation);
    if (GameSetting::Instance()->orientation == Orientation::automatic) {
        const int layout = Orientation::ScreentOrientationToMyOrientation(s);
        // A turn that ends in the same layout moves no dialogs and sends no message.
        if (layout != currentOrientation) ChangeUILayout(layout);
        return;
    }
    // A fixed orientation follows a turn within its layout only (the engine turns a window
    // reshaped to the other layout back).
    if (Orientation::IsSameLayout(Orientation::CurrentScreenOrientation(), s))
        Orientation::SetScreenOrientation(s);
}

// Sends the same message as a change of layout, so listeners arrange themselves again, but moves
// no dialogs between the copies.
void UIControl::ChangeHandedLayout() {
    currentOrientation = Orientation::CurrentOrientation();
    bottom()->SetLayout();
    engine::Messenger::Broadcast(MessageDefine::UI_LAYOUT_CHANGED, currentOrientation);
}

// Returns whether the name led to a screen. The table here is tried first, then the daily, option
// and kit openers in turn, up to the first that accepts the name.
bool UIControl::OpenScreen(const std::string& name) {
    const size_t current = size_t(currentOrientation);
    // Built on each call, because the first two entries depend on the layout in use.
    const std::pair<const char*, UIDialog*> dialogs[] = {
        {"UIStatistics", uiStatistics[current]},
        {"UIGameTipBox", uiGameTipBox[current]},
        {"UITipQuit", uiQuitWindow},
        {"UIFetchMagicWand", uiFetchMagicWand},
        {"UIMagicWandReward", uiMagicWandReward},
    };
    // A known name whose dialog is missing does not match here; the later openers do not know it
    // either, so the result is false.
    for (const auto& [dialogName, dialog] : dialogs)
        if (name == dialogName && dialog) {
            dialog->Show(true);
            return true;
        }
    return OpenDailyScreen(name) || OpenOptionScreen(name) || OpenKitScreen(name);
}

bool UIControl::OpenKitScreen(const std::string& name) {
    if (name == "UILoadingAds") {
        // The loading screen belongs to the interstitial controller and is borrowed here; while
        // there is none, the answer is false.
        UILoadingAds* loading = InterstitalController::Instance()->uiLoadingAds.get();
        if (loading) loading->Show();
        return loading != nullptr;
    }
    if (name == "UIAdQuit") {
        VantorSDK::AdSdk::Instance()->ShowQuit();  // the picture's dialog once self-promotion is ready
        return true;
    }
    // These kit dialogs are created under the UI root when asked for, unlike the screens bound in
    // Awake. They have a dialog class of their own, whose Show takes no argument, so they cannot
    // join the table in OpenScreen.
    VantorSDK::UIDialog* dialog = nullptr;
    if (name == "UIQuitWindow")
        dialog = VantorSDK::UIDialog::Create<VantorSDK::UIQuitWindow>(uiRoot, name);
    else if (name == "UITipRate")
        dialog = VantorSDK::UIDialog::Create<VantorSDK::UITipRate>(uiRoot, name);
    else if (name == "UIRate")
        dialog = VantorSDK::UIDialog::Create<VantorSDK::UIRate>(uiRoot, name);
    else if (name == "UIGDPRConfirmDialog")
        dialog = VantorSDK::UIDialog::Create<VantorSDK::UIGDPRConfirmDialog>(uiRoot, name);
    if (dialog) dialog->Show();
    return dialog != nullptr;
}

bool UIControl::OpenDailyScreen(const std::string& name) {
    const size_t current = size_t(currentOrientation);
    UIDaily* daily = uiDaily[current];
    UIDaily3* sevenDay = ui7Day[current];
    // All three daily screens of the current layout must exist, even for a name that needs just
    // one of them.
    if (!daily || !sevenDay || !uiDaily2[current]) return false;
    // An overlay or the explanation opens over its screen once that has opened.
    auto over = [](UIDialog& screen, std::function<void()> open) {
        // The callback is set before Show, so it is in place however soon the screen finishes
        // opening.
        screen.afterShowCallback = std::move(open);
        screen.Show(true);
    };
    if (name == "UIDaily") {
        daily->Show(true);
    } else if (name == "UIDaily2") {
        uiDaily2[current]->Show(true);
    } else if (name == "UIDaily3") {
        sevenDay->Show(true);
    } else if (name == "UIDailyNotice" && bottom()->uiDailyNotice) {
        bottom()->ShowDailyNoticeDailog();
    } else if (name == "UIDailyInfo") {
        over(*daily, [daily] { daily->OnInfoBtn(); });
    } else if (name == "UIDaily30GetCrown") {
        // The callback runs later, after this function may have returned, so it captures the
        // pointer by value. It looks for the overlay at that time; a missing one leaves the daily
        // screen open alone, and the result is still true.
        over(*daily, [daily] {
            if (daily->uiGetCrown) daily->uiGetCrown->Show(true);
        });
    } else if (name == "UIDaily30GetMedal") {
        over(*daily, [daily] {
            if (daily->uiGetMedal) daily->uiGetMedal->Show(true, 2);
        });
    } else if (name == "UIGetCrown") {
        over(*sevenDay, [sevenDay] {
            // The overlay is held as a plain object, so its component has to be fetched and may be
            // missing.
            engine::GameObject* overlay = sevenDay->uiGetCrownGo;
            if (auto* crown = overlay ? overlay->GetComponent<UIGetCrown>() : nullptr) crown->Show(true);
        });
    } else {
        return false;
    }
    return true;
}

bool UIControl::OpenOptionScreen(const std::string& name) {
    UIOption* option = uiOption[size_t(currentOrientation)];
    if (!option) return false;
    if (name == "UIOption") {
        option->Show(true);
        return true;
    }
    // Pairs a name with the handler of the matching button, so a picker opens the way it does from
    // the option window itself.
    const std::pair<const char*, void (UIOption::*)()> pickers[] = {
        {"UICardBack", &UIOption::OnCardBackBtn},
        {"UICardFront", &UIOption::OnCardFrontBtn},
        {"UIBackdrop", &UIOption::OnBackdropBtn},
        {"UISelectLanguage", &UIOption::OnLanguageBtn},
    };
    for (const auto& [pickerName, open] : pickers)
        if (name == pickerName) {
            // The window is shown before the handler runs, so that the picker has its option
            // window open behind it.
            option->Show(true);
            (option->*open)();
            return true;
        }
    return false;
}

void UIControl::SetLockOrientation(bool locked) {
    // Passes the flag on and leaves the current layout alone; like Init, it relies on deviceEvent
    // from Awake.
    deviceEvent->SetLocked(locked);
}
