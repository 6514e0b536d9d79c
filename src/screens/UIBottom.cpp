/*
 * Runs the bottom bar: it places the buttons for the player's hand, slides the bar open and shut,
 * opens the dialogs and passes hint and undo to the current game. Configure reads the slot
 * positions and Awake binds the children and listeners; OnShow then lays out the bar, starts the
 * promotion check and expands. Expanding and collapsing share isMenuAnimPlaying, which keeps a
 * second change from starting while one is being set up. Game state is read through
 * GameActions::current, which may be null, so the handlers check it first.
 */
#include "screens/UIBottom.h"

#include "data/GameSetting.h"
#include "data/NtpClient.h"
#include "data/SoundManager.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/TemplateProperties.h"
#include "engine/Tween.h"
#include "engine/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiProperties.h"
#include "kit/AdSdk.h"
#include "kit/SelfAd.h"
#include "kit/UIAdIconNewGame.h"
#include "screens/GameActions.h"
#include "screens/UIConstantString.h"
#include "screens/UIDaily.h"
#include "screens/UIDaily3.h"
#include "screens/UIDailyNotice.h"
#include "screens/UIGameTipBox.h"
#include "screens/UIOption.h"
#include "screens/UIStatistics.h"
#include "services/MessageDefine.h"
#include "services/UmengEvent.h"
#include "services/Utils.h"

namespace {

constexpr size_t kSlots = 3;
constexpr float kShowExpandDelay = 0.2f;
constexpr float kSelfAdCheckSeconds = 5;
constexpr int kSelfAdAttempts = 30;

// Reads a list of [x, y] or [x, y, z] arrays, with z taken as 0 when left out; other entries are
// skipped. The result has exactly kSlots entries, since SetLayout indexes them unchecked: two
// usable entries log an error and get a zero third, and a fourth is cut off.
std::vector<engine::Vector3> ReadSlots(const engine::TemplateProperties& properties, const char* key) {
    std::vector<engine::Vector3> slots;
    if (properties.Has(key))
        for (const auto& item : properties.Raw(key))
            if (item.is_array() && item.size() >= 2)
                slots.push_back(
                    {item[0].get<float>(), item[1].get<float>(), item.size() > 2 ? item[2].get<float>() : 0});
    if (slots.size() != kSlots) {
        engine::Debug::LogError(std::string("UIBottom: \"") + key + "\" needs three positions");
        slots.resize(kSlots);
    }
    return slots;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The round's id for the usage hook, when a round is known.
void ReportRoundEvent(const char* key) {
    const GameActions* game = GameActions::current;
    // Without a game, or without an id for its round, nothing is reported.
    if (auto id = game ? game->currentRoundId() : std::nullopt)
        UmengEvent::Instance()->UmengOnEvent(key, *id);
}

}  // namespace

void UIBottom::Configure(const engine::TemplateProperties& properties) {
    leftContainer = ReadSlots(properties, "leftContainer");
    rightContainer = ReadSlots(properties, "rightContainer");
    landscape = properties.GetBool("landscape", landscape);
}

void UIBottom::Awake() {
    engine::GameObject& root = gameObject();
    using engine::Bind;
    using engine::BindObject;
    uiOptionBtn = Bind<engine::Button>(root, "Panel/Option", "UIBottom");
    uiRankBtn = Bind<engine::Button>(root, "Panel/Daily", "UIBottom");
    uiGameBtn = Bind<engine::Button>(root, "Panel/Game", "UIBottom");
    uiHintBtn = Bind<engine::Button>(root, "Panel/Hint", "UIBottom");
    uiUndoBtn = Bind<engine::Button>(root, "Panel/Undo", "UIBottom");
    uiUpDownBtn = Bind<engine::Toggle>(root, "Panel/Arrow", "UIBottom");
    uiBackGroundGo = Bind<engine::Button>(root, "Panel", "UIBottom");
    uiOptionTipGo = BindObject(root, "Panel/Option/Tip", "UIBottom");
    uiDailyTipGo = BindObject(root, "Panel/Daily/Tip", "UIBottom");
    // ShowDailyTips may have been called before this object was bound, so the remembered value is
    // applied now.
    SetActive(uiDailyTipGo, dailyTips_);
    uiHintBtnEnabled = BindObject(root, "Panel/Hint/Enabled", "UIBottom");
    uiHintBtnDisabled = BindObject(root, "Panel/Hint/Disabled", "UIBottom");
    uiUndoBtnEnabled = BindObject(root, "Panel/Undo/Enabled", "UIBottom");
    uiUndoBtnDisabled = BindObject(root, "Panel/Undo/Disabled", "UIBottom");
    uiLeftCorner = BindObject(root, "LeftCorner", "UIBottom");
    uiRightCorner = BindObject(root, "RightCorner", "UIBottom");
    uiMagicWand = BindObject(root, "RightCorner/MagicWand", "UIBottom");
    magicStic = BindObject(root, "RightCorner/MagicWand/Stick", "UIBottom");
    uiDevAdGo = BindObject(root, "LeftCorner/DevAd", "UIBottom");
    uiAdsIcon = BindObject(root, "LeftCorner/DevAd/Icon", "UIBottom");
    uiAdIconNewGame = Bind<VantorSDK::UIAdIconNewGame>(root, "LeftCorner/DevAd/Icon", "UIBottom");
    if (uiAdIconNewGame)
        uiAdIconNewGame->onIconClick = [this](const VantorSDK::SelfAdIconData& icon) {
            ShowSelfAdDialog(icon);
        };
    uiGameTipBox = Bind<UIGameTipBox>(root, "GameTipBox", "UIBottom");
    animBottom = Bind<engine::TweenAnimation>(root, "Panel", "UIBottom");
    animArrow = Bind<engine::TweenAnimation>(root, "Panel/Arrow/Icon", "UIBottom");
    animPlay = Bind<engine::TweenAnimation>(root, "Panel/Game/Icon", "UIBottom");
    // The daily notice is shared by both copies of the bar.
    if (engine::GameObject* notice = engine::FindRelative(root, "../DailyNotice"))
        uiDailyNotice = notice->GetComponent<UIDailyNotice>();

    // A button the template lacks is skipped, so the remaining ones still get their handlers.
    auto onClick = [](engine::Button* button, std::function<void()> handler) {
        if (button) button->onClick.AddListener(std::move(handler));
    };
    onClick(uiOptionBtn, [this] { ShowDialog(uiOption); });
    onClick(uiRankBtn, [this] { OnRankBtnClick(); });
    onClick(uiGameBtn, [this] { OnGameBtnClick(); });
    onClick(uiHintBtn, [this] { OnHintBtnClick(); });
    onClick(uiUndoBtn, [this] { OnUndoBtnClick(); });
    onClick(uiBackGroundGo, [this] { OnBackgroundClick(); });
    onClick(Bind<engine::Button>(root, "GameTipBox/Panel/Stats", "UIBottom"), [this] {
        UmengEvent::Instance()->UmengOnEvent("stats_open");
        ShowDialog(uiStatistics);
    });
    if (uiUpDownBtn) uiUpDownBtn->onValueChanged.AddListener([this](bool isOn) { ToggleMenu(isOn); });

    // Name and id are kept together because RemoveListener needs both in OnDestroy.
    auto listen = [this](const std::string& name, std::function<void()> handler) {
        listeners_.emplace_back(name, engine::Messenger::AddListener(name, std::move(handler)));
    };
    listen(MessageDefine::START_GAME, [this] { SetBottomBtnState(); });
    listen(MessageDefine::FINISH_GAME, [this] { SetBottomBtnState(); });
    listen(MessageDefine::SELF_AD_ICON_REFRESH, [this] { OnRefreshSelfAdIcon(); });
    listeners_.emplace_back(
        MessageDefine::SHOW_DAILY_WIN_CROWN_ANI,
        engine::Messenger::AddListener<engine::DateTime, bool>(
            MessageDefine::SHOW_DAILY_WIN_CROWN_ANI,
            [this](engine::DateTime dt, bool topScore) { ShowUIDailyWinCrownAni(dt, topScore); }));
    listeners_.emplace_back(
        MessageDefine::SHOW_DAILY_WIN_MEDAL_ANI,
        engine::Messenger::AddListener<int>(MessageDefine::SHOW_DAILY_WIN_MEDAL_ANI,
                                            [this](int days) { ShowUIDailyWinMedalAni(days); }));
    listeners_.emplace_back(
        MessageDefine::SHOW_7DAY_WIN_CROWN_ANI,
        engine::Messenger::AddListener<int>(MessageDefine::SHOW_7DAY_WIN_CROWN_ANI,
                                            [this](int status) { Show7DayWinCrownAni(status); }));
}

void UIBottom::OnDisable() {
    // A routine stopped by hiding the bar would leave the flag set for good.
    isMenuAnimPlaying = false;
}

void UIBottom::OnDestroy() {
    // The handlers capture this bar, so they must be removed before it goes, or a later broadcast
    // would call into a destroyed object.
    for (const auto& [name, id] : listeners_) engine::Messenger::RemoveListener(name, id);
    listeners_.clear();
}

// The layout comes first: it puts the sliders at rest for the current hand, and Expand then moves
// them from there. A promotion check left from an earlier showing is stopped, so repeated showings
// never leave two of them polling.
void UIBottom::OnShow() {
    SetLayout();
    SetBottomBtnState();
    if (selfAdRoutine_) StopCoroutine(selfAdRoutine_);
    selfAdRoutine_ = StartCoroutine(OnCheckSelfAd());
    Expand(kShowExpandDelay);
}

bool UIBottom::LeftHanded() const {
    return GameSetting::Instance()->leftHanded == 1;
}

// The left hand swaps the two sides. For the right hand, options and daily take slots 0 and 1 of
// leftContainer, while undo, hint and game take slots 0, 1 and 2 of rightContainer. The wand goes
// to the corner on the play side and the promotion holder to the opposite one. Configure must have
// run, as the slots are indexed without a check.
void UIBottom::SetLayout() {
    const bool left = LeftHanded();
    const std::vector<engine::Vector3>& menuSide = left ? rightContainer : leftContainer;
    const std::vector<engine::Vector3>& playSide = left ? leftContainer : rightContainer;
    auto place = [](engine::Button* button, engine::Vector3 position) {
        if (button) button->transform().SetLocalPosition(position);
    };
    place(uiOptionBtn, menuSide[0]);
    place(uiRankBtn, menuSide[1]);
    place(uiGameBtn, playSide[2]);
    place(uiHintBtn, playSide[1]);
    place(uiUndoBtn, playSide[0]);
    if (uiMagicWand) uiMagicWand->SetParent(left ? uiLeftCorner : uiRightCorner, false);
    if (uiDevAdGo) uiDevAdGo->SetParent(left ? uiRightCorner : uiLeftCorner, false);
    PlaceSliders();
}

void UIBottom::SetBottomBtnState() {
    // Hint and undo need a dealt game; with no current game they show as disabled too.
    const bool disabled = !GameActions::current || !GameActions::current->dealt();
    SetActive(uiHintBtnDisabled, disabled);
    SetActive(uiHintBtnEnabled, !disabled);
    SetActive(uiUndoBtnDisabled, disabled);
    SetActive(uiUndoBtnEnabled, !disabled);
}

void UIBottom::ToggleMenu(bool isOn) {
    // A change made during the delay of DoMenuAnim is dropped here, and that routine then sets the
    // toggle to the state it plays, so toggle and bar agree again.
    if (isMenuAnimPlaying || !gameObject().activeInHierarchy()) return;
    if (isOn)
        Expand(0);
    else
        Collapse();
}

// Slides toward the screen's middle when expanding; the wand mirrors for the left hand.
std::pair<float, float> UIBottom::StickSlide(bool expand) const {
    // Right-handed, the expanded stick rests at x = -55 and the left hand turns that into 55.
    // Collapsed, it rests at 150 in portrait and 355 in landscape, again negated for the left
    // hand.
    const float side = LeftHanded() ? -1.0f : 1.0f;
    if (expand) return {-55 * side, 0.3f};
    return landscape ? std::pair{355 * side, 0.5f} : std::pair{150 * side, 0.1f};
}

std::pair<float, float> UIBottom::AdsIconSlide(bool expand) const {
    // The signs are opposite to StickSlide because the icon sits in the other corner: right-handed
    // it rests at 55 expanded and -150 collapsed.
    const float side = LeftHanded() ? -1.0f : 1.0f;
    return expand ? std::pair{55 * side, 0.3f} : std::pair{-150 * side, 0.1f};
}

void UIBottom::Slide(engine::GameObject* slider, std::pair<float, float> slide) {
    if (!slider) return;
    engine::Transform& t = slider->transform();
    // Only x is animated; y and z keep the values they have now.
    engine::Vector3 to = t.localPosition();
    to.x = slide.first;
    engine::DOLocalMove(t, to, slide.second);
}

// Jumps to the rest positions without a tween. SetLayout needs this when the hand changes, because
// the sign of x flips: a stick left at -55 would be on the wrong side of its new corner. A missing
// toggle counts as collapsed.
void UIBottom::PlaceSliders() {
    const bool expanded = uiUpDownBtn && uiUpDownBtn->isOn();
    auto place = [](engine::GameObject* slider, float x) {
        if (!slider) return;
        engine::Vector3 p = slider->transform().localPosition();
        p.x = x;
        slider->transform().SetLocalPosition(p);
    };
    place(magicStic, StickSlide(expanded).first);
    place(uiAdsIcon, AdsIconSlide(expanded).first);
}

void UIBottom::Expand(float delay) {
    // OnShow calls this directly, so the flag is tested here as well; Collapse is reached only
    // through ToggleMenu, which has tested it already.
    if (isMenuAnimPlaying) return;
    Slide(magicStic, StickSlide(true));
    if (!landscape) Slide(uiAdsIcon, AdsIconSlide(true));
    // The sliders above start at once; only the panel and its arrow wait for the delay.
    StartCoroutine(DoMenuAnim(delay, true));
}

void UIBottom::Collapse() {
    Slide(magicStic, StickSlide(false));
    if (!landscape) Slide(uiAdsIcon, AdsIconSlide(false));
    StartCoroutine(DoMenuAnim(0, false));
}

// The flag covers the delay, the start of the tweens and the toggle update, but not the running
// time of the tweens, which are not awaited. Hiding the bar during the delay can stop the routine
// before its last line, which is why OnDisable clears the flag too.
engine::Routine UIBottom::DoMenuAnim(float delay, bool expand) {
    isMenuAnimPlaying = true;
    co_await engine::Wait::Seconds(delay);
    for (engine::TweenAnimation* anim : {animBottom, animArrow}) {
        if (!anim) continue;
        if (expand)
            anim->PlayForward(kExpandTween);
        else
            anim->PlayBackwards(kExpandTween);
    }
    // Still flagged: the toggle's own change handler ignores this change.
    if (uiUpDownBtn) uiUpDownBtn->SetIsOn(expand);
    isMenuAnimPlaying = false;
}

void UIBottom::ShowDailyTips(bool show) {
    dailyTips_ = show;
    SetActive(uiDailyTipGo, show);
}

void UIBottom::ShowFlashing(bool show) {
    if (!animPlay) return;
    if (show) {
        animPlay->PlayForward(kFlashTween);
        return;
    }
    for (const engine::TweenPtr& tween : animPlay->tweens())
        if (tween && tween->id() == kFlashTween) {
            // Restart takes the tween back to its first frame and Pause holds it there, so the
            // icon does not stay frozen in the middle of a flash.
            tween->Restart();
            tween->Pause();
        }
}

void UIBottom::ShowDialog(UIDialog* dialog) {
    // The option, statistics and daily screens are not bound in Awake, so a null dialog is
    // accepted and ignored, as is a tap without a current game.
    if (dialog && GameActions::current && !GameActions::current->playingItself()) dialog->Show(true);
}

void UIBottom::ShowDailyNoticeDailog() {
    if (!uiDailyNotice) return;
    // Both copies of the bar share the notice, so the callback is set again at each showing and
    // the answer goes to the copy that opened it. The game is marked as coming from the notice
    // before the daily screen is asked for.
    uiDailyNotice->nyCallback = [this](bool play) {
        if (!play || !GameActions::current) return;
        GameActions::current->SetFromDailyNotice(true);
        OnRankBtnClick();
    };
    uiDailyNotice->Show(true);
}

bool UIBottom::OnEscapeKeyDown() {
    return (uiGameTipBox && uiGameTipBox->IsShow()) || (uiStatistics && uiStatistics->IsShow()) ||
           (uiDaily && uiDaily->IsShow()) || (ui7Day && ui7Day->IsShow());
}

void UIBottom::OnRankBtnClick() {
    GameActions* game = GameActions::current;
    if (!game) return;
    NtpClient& ntp = *NtpClient::Instance();
    // The daily screen opens only when running is 0. Otherwise the tap shows the no-network
    // message and starts a sync; it is not resumed afterwards, so the player has to tap again.
    if (ntp.running != 0) {
        game->ShowMessageBox(
            VantorGame::Utils::GetLocalizationValue(UIConstantString::DAILY_CHALLENGE_NO_NET), false);
        ntp.StartSyncTime();
        return;
    }
    engine::Debug::Log("daily challenge now = " + ntp.now.ToShortDate());
    ShowDialog(uiDaily);
}

void UIBottom::ShowUIDailyWinCrownAni(const engine::DateTime& dt, bool topScore) {
    if (IsShow() && uiDaily) uiDaily->ShowUIDailyWinCrownAni(dt, topScore, [] {});
}

void UIBottom::ShowUIDailyWinMedalAni(int days) {
    if (IsShow() && uiDaily) uiDaily->ShowUIDailyWinMedalAni(days, [] {});
}

void UIBottom::Show7DayWinCrownAni(int dailyStatus) {
    if (IsShow() && ui7Day) ui7Day->ShowUIDailyWinCrownAni(dailyStatus);
}

void UIBottom::OnGameBtnClick() {
    if (!GameActions::current || GameActions::current->playingItself() || !uiGameTipBox) return;
    // Any accepted tap ends the flashing, whether it opens or closes the box.
    ShowFlashing(false);
    if (uiGameTipBox->IsShow()) {
        uiGameTipBox->Close(true);
        return;
    }
    SoundManager::Instance()->PlaySound("main_menu_slide_in-wav");
    uiGameTipBox->Show(true);
}

void UIBottom::OnHintBtnClick() {
    // Reported before the game is asked, so the event counts presses and not hints actually shown.
    ReportRoundEvent("hint_used");
    if (GameActions::current) GameActions::current->ShowHint();
}

void UIBottom::OnUndoBtnClick() {
    ReportRoundEvent("undo_used");
    if (GameActions::current) GameActions::current->UndoMove();
}

void UIBottom::OnBackgroundClick() {
    // Flipping the toggle is enough: its change listener calls ToggleMenu, which starts the slide.
    if (uiUpDownBtn) uiUpDownBtn->SetIsOn(!uiUpDownBtn->isOn());
}

engine::Routine UIBottom::OnCheckSelfAd() {
    engine::Debug::Log("selfAd OnCheckSelfAd begin");
    int count = 0;
    // The first check comes after 5 seconds. Because count starts at 0 and 30 is still allowed,
    // there are at most 31 checks, about 155 seconds in all. If an earlier showing left selfAdInit
    // true, the loop is skipped and the button is prepared at once.
    while (!selfAdInit && count <= kSelfAdAttempts) {
        co_await engine::Wait::Seconds(kSelfAdCheckSeconds);
        selfAdInit = VantorSDK::SelfAd::Instance()->IsShowAd();
        engine::Debug::Log("selfAd OnCheckSelfAd " + std::to_string(count));
        ++count;
    }
    engine::Debug::Log("selfAd OnCheckSelfAd success " + std::to_string(count));
    if (selfAdInit) ShowDevAdButton();
}

void UIBottom::ShowDevAdButton() {
    // Hidden first, so that each early return below leaves no stale icon on the bar.
    SetActive(uiDevAdGo, false);
    // Asked again because availability may have changed since the poll; a false stored here also
    // makes the next OnShow poll again.
    selfAdInit = VantorSDK::SelfAd::Instance()->IsShowAd();
    engine::Debug::Log("selfAd ShowDevAdButton");
    if (!selfAdInit || landscape) return;
    const std::optional<VantorSDK::SelfAdIconData> icon =
        VantorSDK::SelfAd::Instance()->GetRandomIcon("", true);
    if (!icon || !uiAdIconNewGame) {
        engine::Debug::Log("selfAd ShowDevAdButton: no icon can be shown");
        return;
    }
    SetActive(uiDevAdGo, true);
    engine::Debug::Log("selfAd SelfAdIconData " + icon->iconUrl);
    uiAdIconNewGame->Show();
    uiAdIconNewGame->SetData(*icon);
    engine::Debug::Log("selfAd uiAdIconNewGame " + icon->icon);
}

void UIBottom::ShowSelfAdDialog(const VantorSDK::SelfAdIconData& iconData) {
    VantorSDK::AdSdk::Instance()->ShowSelfAd(iconData, !landscape);
    VantorSDK::AdSdk::Instance()->ShowSelfAd(iconData, true);
}

void UIBottom::OnRefreshSelfAdIcon() {
    // A hidden bar can ignore the refresh, since OnShow starts the check that picks an icon anew.
    if (IsShow()) ShowDevAdButton();
}
