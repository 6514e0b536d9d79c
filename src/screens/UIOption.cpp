/*
 * Keeps the option controls and the stored GameSetting in step. Awake binds the controls and
 * listeners, Show sets the toggles silently, and AfterShow sets them again with reports and fills
 * the previews. A player's change runs through a handler that compares it with the stored value,
 * saves it, reports it and, for hand and orientation, tells the game controller.
 * isToggleValueIniting spans AfterShow to the end of DoSetOrientation one frame later; meanwhile
 * hand and orientation reports are put back instead of saved.
 */
#include "screens/UIOption.h"

#include <cstdio>

#include "data/DataBackdrop.h"
#include "data/GameSetting.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/TemplateProperties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "screens/DialogLayers.h"
#include "screens/GameActions.h"
#include "screens/PickerItem.h"
#include "screens/SpriteCache.h"
#include "screens/UIBackdrop.h"
#include "screens/UICardBack.h"
#include "screens/UICardFront.h"
#include "screens/UIConstantString.h"
#include "screens/UISelectLanguage.h"
#include "screens/UITipInvite.h"
#include "services/GAEvent.h"
#include "services/MessageDefine.h"
#include "services/UmengEvent.h"
#include "services/Utils.h"

namespace {
constexpr const char* kOwner = "UIOption";
constexpr const char* kContent = "Panel/Scroll/Viewport/Content/";
// Shown when no mail program opens.
constexpr const char* kWriteToUs = "write to us at {0}";
}  // namespace

// A switch: its toggle, the setting it writes, the values for on and off (also the usage hook's
// label), and the usage hook's key.
struct UIOption::Switch {
    // Relative to kContent; Awake joins the two.
    const char* path;
    engine::Toggle* UIOption::*toggle;
    // Pointers to members let one loop and one handler serve the whole table, so a new switch
    // needs a row, its two fields and the array size.
    int GameSetting::*setting;
    int on;
    int off;
    const char* key;
};

const std::array<UIOption::Switch, 5> UIOption::kSwitches{{
    {"Sound/Switch", &UIOption::uiSound, &GameSetting::sound, 1, 0, "option_sound"},
    {"Draw3/Switch", &UIOption::uiDraw3, &GameSetting::cardMode, 3, 1, "option_draw3"},
    {"Hint/Switch", &UIOption::uiHint, &GameSetting::hint, 1, 0, "option_hint"},
    {"NoWinningMoves/Switch", &UIOption::uiNoWinningMoves, &GameSetting::noWinningMovesNotice, 1, 0,
     "option_no_winning_moves"},
    {"LeftHand/Switch", &UIOption::uiLeftHand, &GameSetting::leftHanded, 1, 0, "option_left_hand"},
}};

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: the bytes C3 A9
// give "%C3%A9", and "&" gives "%26".
std::string UIOption::MyEscapeURL(const std::string& url) {
    std::string escaped;
    // Unsigned matters: a signed byte above 7F would reach the format as a negative int and print
    // more than two hex digits.
    for (unsigned char c : url) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            escaped += char(c);
        } else if (c == ' ') {
            escaped += "%20";
        } else {
            // Room for the percent sign, two hex digits and the closing null.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

// Entries are null for pickers that are not bound, so callers check each one.
std::array<UIDialog*, UIOption::kPickerCount> UIOption::pickers() const {
    return {uiCardBack, uiCardFront, uiBackdrop, uiLanguage};
}

void UIOption::Configure(const engine::TemplateProperties& properties) {
    UIDialog::Configure(properties);
    contactAddress = properties.GetString("contactAddress", contactAddress);
}

void UIOption::Awake() {
    UIDialog::Awake();
    engine::GameObject& root = gameObject();
    const std::string content = kContent;
    // Binds a button and hooks a member function to it; a button that isn't found gets no listener
    // and comes back null.
    auto button = [&](const std::string& path, void (UIOption::*handler)()) {
        auto* found = engine::Bind<engine::Button>(root, path, kOwner);
        if (found) found->onClick.AddListener([this, handler] { (this->*handler)(); });
        return found;
    };
    uiConfirm = engine::Bind<engine::Button>(root, "Panel/Close", kOwner);
    if (uiConfirm) uiConfirm->onClick.AddListener([this] { Close(true); });
    // The position in this list is the stored orientation value (0, 1, 2), so the names can't be
    // reordered on their own.
    const char* orientations[] = {"Portrait", "Landscape", "Automatic"};
    for (size_t i = 0; i < uiOrientation.size(); ++i) {
        uiOrientation[i] =
            engine::Bind<engine::Toggle>(root, content + "Orientation/Choices/" + orientations[i], kOwner);
        if (uiOrientation[i])
            uiOrientation[i]->onValueChanged.AddListener([this](bool isOn) { OnOrientationChanged(isOn); });
    }
    // Here too the position is the stored value; each listener captures its index and passes it on
    // as the speed.
    const char* speeds[] = {"Normal", "Fast", "Instant"};
    for (size_t i = 0; i < uiAnimationSpeed.size(); ++i) {
        uiAnimationSpeed[i] =
            engine::Bind<engine::Toggle>(root, content + "AnimationSpeed/Choices/" + speeds[i], kOwner);
        if (uiAnimationSpeed[i])
            uiAnimationSpeed[i]->onValueChanged.AddListener(
                [this, i](bool isOn) { OnAnimationSpeedChanged(int(i), isOn); });
    }
    for (const Switch& s : kSwitches) {
        engine::Toggle* toggle = engine::Bind<engine::Toggle>(root, content + s.path, kOwner);
        this->*s.toggle = toggle;
        // Capturing the row by reference is fine because kSwitches is static and outlives the
        // listeners.
        if (toggle) toggle->onValueChanged.AddListener([this, &s](bool isOn) { OnSwitchChanged(s, isOn); });
    }
    uiCardBackBtn = button(content + "Looks/CardBack", &UIOption::OnCardBackBtn);
    uiCardFrontBtn = button(content + "Looks/CardFront", &UIOption::OnCardFrontBtn);
    uiBackdropBtn = button(content + "Looks/Backdrop", &UIOption::OnBackdropBtn);
    uiLanguageBtn = button(content + "Language", &UIOption::OnLanguageBtn);
    uiContactUsBtn = button(content + "Buttons/ContactUs", &UIOption::OnContactUsBtn);
    uiInviteBtn = button(content + "Buttons/Invite", &UIOption::OnInviteBtn);
    uiQuitBtn = button(content + "Buttons/Quit", &UIOption::OnQuitBtn);
    uiCardBackSprite = engine::Bind<engine::Image>(root, content + "Looks/CardBack/Picture", kOwner);
    uiCardFrontSprite = engine::Bind<engine::Image>(root, content + "Looks/CardFront/Picture", kOwner);
    uiBackdropTexture = engine::Bind<engine::RawImage>(root, content + "Looks/Backdrop/Picture", kOwner);
    uiCardBack = engine::Bind<UICardBack>(root, "CardBack", kOwner);
    uiCardFront = engine::Bind<UICardFront>(root, "CardFront", kOwner);
    uiBackdrop = engine::Bind<UIBackdrop>(root, "Backdrop", kOwner);
    uiLanguage = engine::Bind<UISelectLanguage>(root, "Language", kOwner);

    // Only the copy on screen follows; the other catches up when it shows.
    auto whenShown = [this](void (UIOption::*handler)()) {
        return [this, handler] {
            if (IsShow()) (this->*handler)();
        };
    };
    AddListener(MessageDefine::SHOW_FINISH_RATE_MESSAGE, whenShown(&UIOption::RefreshOpenPickers));
    AddListener(MessageDefine::SHOW_FINISH_INVITE_MESSAGE, whenShown(&UIOption::RefreshOpenPickers));
    AddListener(MessageDefine::BACKDROP_CHANGED, whenShown(&UIOption::SetBackdrop));
    AddListener(MessageDefine::CARD_FRONT_CHANGED, whenShown(&UIOption::SetCardFront));
    AddListener(MessageDefine::CARD_BACK_CHANGED, whenShown(&UIOption::SetCardBack));
}

void UIOption::Show(bool playAnim) {
    UIDialog::Show(playAnim);
    // The screen opens showing the settings; AfterShow sets them again as the screen's own steps.
    SetToggles(false);
    SetOrientationToggle(false);
}

void UIOption::AfterShow() {
    // Raised before any toggle is set and lowered only in DoSetOrientation. The sound, draw three,
    // hint, notice and speed handlers don't look at it; they write nothing here because the value
    // they receive equals the stored one.
    isToggleValueIniting = true;
    SetToggles(true);
    // The three calls also report the current looks to the usage hook, so that happens on each
    // showing and not only on a change.
    SetCardBack();
    SetCardFront();
    SetBackdrop();
    StartCoroutine(DoSetOrientation());
}

// Does nothing while a picker is showing or a later dialog covers this screen, so one press of the
// back key doesn't close two layers.
void UIOption::DoClose() {
    for (const UIDialog* picker : pickers())
        if (picker && picker->IsShow()) return;
    if (!CoveredByLaterDialog(gameObject())) UIDialog::DoClose();
}

engine::Routine UIOption::DoSetOrientation() {
    co_await engine::Wait::Frame();
    engine::Debug::Log("doSetOrientation GameSetting.Instance.orientation = " +
                       std::to_string(GameSetting::Instance()->orientation));
    // Set while the flag is still up, so a report from this toggle only puts the stored choice
    // back. Lowering the flag first would send it down the saving path.
    SetOrientationToggle(true);
    isToggleValueIniting = false;
}

void UIOption::SetToggles(bool notify) {
    const GameSetting& settings = *GameSetting::Instance();
    // The cast turns a negative speed into a huge number, so one comparison rejects both -1 and 3.
    // Only the chosen toggle is set; the other two aren't turned off here.
    if (const size_t speed = size_t(settings.animationSpeed); speed < uiAnimationSpeed.size())
        if (engine::Toggle* toggle = uiAnimationSpeed[speed]) {
            if (notify)
                toggle->SetIsOn(true);
            else
                toggle->SetIsOnWithoutNotify(true);
        }
    for (const Switch& s : kSwitches)
        if (engine::Toggle* toggle = this->*s.toggle) {
            // Any value other than the row's "on" shows as off: cardMode 3 turns the draw three
            // toggle on, 1 leaves it off.
            const bool on = settings.*s.setting == s.on;
            if (notify)
                toggle->SetIsOn(on);
            else
                toggle->SetIsOnWithoutNotify(on);
        }
}

void UIOption::OnAnimationSpeedChanged(int speed, bool isOn) {
    GameSetting& settings = *GameSetting::Instance();
    // Choosing another speed can also report the old toggle going off; that report carries no
    // choice and is dropped.
    if (!isOn || settings.animationSpeed == speed) return;
    settings.animationSpeed = speed;
    settings.Save();
    UmengEvent::Instance()->UmengOnEvent("option_animation_speed", std::to_string(speed));
}

void UIOption::SetOrientationToggle(bool notify) {
    const int chosen = GameSetting::Instance()->orientation;
    // A stored value outside 0 to 2, or a toggle that wasn't bound, leaves the choices as they
    // are.
    if (chosen < 0 || size_t(chosen) >= uiOrientation.size() || !uiOrientation[size_t(chosen)]) return;
    if (notify)
        uiOrientation[size_t(chosen)]->SetIsOn(true);
    else
        uiOrientation[size_t(chosen)]->SetIsOnWithoutNotify(true);
}

void UIOption::OnSwitchChanged(const Switch& which, bool isOn) {
    // The row is recognised by its toggle member; left hand is the one switch here that the table
    // must follow at once.
    const bool hand = which.toggle == &UIOption::uiLeftHand;
    if (hand && isToggleValueIniting) {
        // Only the screen's own setting of the toggles comes now; a tap in between is undone.
        SetToggles(false);
        return;
    }
    GameSetting& settings = *GameSetting::Instance();
    const int value = isOn ? which.on : which.off;
    // Stops the reports from AfterShow, and any repeat, from saving and being counted as a change.
    if (settings.*which.setting == value) return;
    settings.*which.setting = value;
    settings.Save();
    UmengEvent::Instance()->UmengOnEvent(which.key, std::to_string(value));
    // Comes after the save, so the controller finds the new hand already in the settings. With no
    // controller the setting is just stored.
    if (hand && GameActions::current) GameActions::current->ChangeHandedLayout();
}

void UIOption::OnOrientationChanged(bool isOn) {
    if (!isOn) return;
    if (isToggleValueIniting) {
        // Puts the stored choice back without a report, so this handler isn't entered again.
        SetOrientationToggle(false);
        return;
    }
    // The report doesn't say which toggle went on, so the toggles are read in order: with
    // landscape on, the first test fails and the second gives 1. Automatic is what remains when
    // neither of the first two is on.
    orientation = uiOrientation[0] && uiOrientation[0]->isOn()   ? 0
                  : uiOrientation[1] && uiOrientation[1]->isOn() ? 1
                                                                 : 2;
    GameSetting& settings = *GameSetting::Instance();
    if (settings.orientation == orientation) return;
    settings.SetOrientation(orientation);
    UmengEvent::Instance()->UmengOnEvent("option_orientation", std::to_string(orientation));
    if (GameActions::current) GameActions::current->ChangeOrientation(orientation);
}

void UIOption::OnQuitBtn() {
    if (GameActions::current) GameActions::current->PromptQuitGame();
}

void UIOption::OnCardBackBtn() {
    if (!uiCardBack) return;
    // Set before Show so that it is in place for this opening. Assigning replaces the former
    // callback, so repeated openings don't pile up.
    uiCardBack->afterShowCallback = [this] { SetCardBack(); };
    uiCardBack->Show(true);
}

void UIOption::OnCardFrontBtn() {
    if (!uiCardFront) return;
    uiCardFront->afterShowCallback = [this] { SetCardFront(); };
    uiCardFront->Show(true);
}

void UIOption::OnBackdropBtn() {
    if (!uiBackdrop) return;
    uiBackdrop->afterShowCallback = [this] { SetBackdrop(); };
    uiBackdrop->Show(true);
}

void UIOption::OnLanguageBtn() {
    // No callback is needed, as this screen has no language preview to redraw.
    if (uiLanguage) uiLanguage->Show(true);
}

void UIOption::OnContactUsBtn() {
    const std::string subject = VantorGame::Utils::GetLocalizationValue(UIConstantString::GAME_NAME) + " " +
                                UIConstantString::version;
    // Only the subject is escaped, since the game name and the space before the version can't
    // stand raw in a URL; the address goes in as configured.
    const std::string url = "mailto:" + contactAddress + "?subject=" + MyEscapeURL(subject);
    // When the link can't be opened, the player gets a message box with the address in place of
    // {0}, provided there is a controller to show it.
    if (engine::Application::OpenURL(url) || !GameActions::current) return;
    GameActions::current->ShowMessageBox(
        FormatPositional(VantorGame::Utils::GetLocalizationValue(kWriteToUs), contactAddress), false);
}

void UIOption::OnInviteBtn() {
    if (uiTipInvite) uiTipInvite->ShowNY(true, nullptr);
}

void UIOption::SetCardBack() {
    const std::string& name = GameSetting::Instance()->cardback;
    // If the sprite isn't found the former picture stays; the usage hook is told either way.
    if (uiCardBackSprite)
        if (engine::SpritePtr sprite = SpriteCache::Instance()->GetSprite(name))
            uiCardBackSprite->sprite = sprite;
    UmengEvent::Instance()->UmengOnEvent("option_back_style", name);
}

void UIOption::SetCardFront() {
    const int style = GameSetting::Instance()->style;
    // The stored style counts from 0 and the sprite names from 1, so style 0 asks for card style
    // 1.
    if (uiCardFrontSprite)
        if (engine::SpritePtr sprite =
                SpriteCache::Instance()->GetSprite("Card-Style-" + picker_item::TwoDigits(style + 1)))
            uiCardFrontSprite->sprite = sprite;
    UmengEvent::Instance()->UmengOnEvent("option_front_style", std::to_string(style));
}

void UIOption::SetBackdrop() {
    const std::string name = GameSetting::Instance()->backdrop;
    // Reported before the early return, so the hook hears of the backdrop even when there is no
    // preview image.
    UmengEvent::Instance()->UmengOnEvent("option_backdrop", name);
    if (!uiBackdropTexture) return;
    // Stops a load still running for the former backdrop; finishing late, it could put the old
    // picture over the new one.
    if (backdropRoutine_) StopCoroutine(backdropRoutine_);
    backdropRoutine_ = 0;
    // A backdrop among the resources is loaded right here; any other is looked up as a file and
    // loaded by a routine.
    if (DataBackdrop::Instance()->IsInResource(name)) {
        if (engine::TexturePtr texture =
                engine::Resources::LoadTexture(std::string(DataBackdrop::RESOURCE_FOLDER) + "/" + name))
            uiBackdropTexture->texture = texture;
        return;
    }
    std::string why;
    // An empty path means there is no file to load, and the preview keeps its picture.
    if (const std::string file = DataBackdrop::DataPathFile(name, why); !file.empty())
        backdropRoutine_ = StartCoroutine(ChangeBackdropInDataPath(file));
}

// Takes the path by value because the routine outlives the caller's local string: the copy lives
// in the coroutine until it ends.
engine::Routine UIOption::ChangeBackdropInDataPath(std::string path) {
    engine::Debug::Log("ChangeBackdropInDataPath fullPathName = " + path);
    // The load gets a weak reference, so it doesn't keep the image alive if the screen goes away
    // meanwhile.
    engine::Routine load = VantorGame::Utils::SetTexture(engine::WeakRef<engine::RawImage>(uiBackdropTexture),
                                                         "file:///" + path, UIBackdrop::kThumbnailSide);
    co_await load;
    // Cleared so that the next SetBackdrop doesn't try to stop a finished routine.
    backdropRoutine_ = 0;
}

// Only pickers on screen are refreshed; card fronts and languages aren't touched here.
void UIOption::RefreshOpenPickers() {
    if (uiCardBack && uiCardBack->IsShow()) uiCardBack->RefreshCardBack();
    if (uiBackdrop && uiBackdrop->IsShow()) uiBackdrop->RefreshBackdrop();
}
