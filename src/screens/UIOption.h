#pragma once
#include <array>
#include <string>

#include "screens/UIDialog.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Toggle;
}  // namespace engine
class UIBackdrop;
class UICardBack;
class UICardFront;
class UISelectLanguage;
class UITipInvite;

// The options screen: the switches (sound, draw three, hints, the lost-game notice, left hand), the
// orientation and animation speed choices,
// previews of the card back, card face and backdrop with the buttons that open their pickers, the
// language picker, contact us, invite and quit. Each switch writes its setting at once and tells
// the usage hook, only when the value changes; the table follows through the controller (hand,
// orientation) or the pickers' change events. Showing the screen writes nothing.
// Template property: "contactAddress" (the mail address of contact us).
class UIOption : public UIDialog {
  public:
    engine::Button* uiConfirm = nullptr;
    std::array<engine::Toggle*, 3> uiOrientation{};  // portrait, landscape, automatic
    engine::Toggle* uiSound = nullptr;
    engine::Toggle* uiDraw3 = nullptr;
    engine::Toggle* uiHint = nullptr;
    engine::Toggle* uiLeftHand = nullptr;
    engine::Toggle* uiNoWinningMoves = nullptr;
    std::array<engine::Toggle*, 3> uiAnimationSpeed{};  // normal, fast, instant
    engine::Button* uiBackdropBtn = nullptr;
    engine::Button* uiCardBackBtn = nullptr;
    engine::Button* uiCardFrontBtn = nullptr;
    engine::Button* uiLanguageBtn = nullptr;
    engine::Button* uiContactUsBtn = nullptr;
    engine::Button* uiInviteBtn = nullptr;
    engine::Button* uiQuitBtn = nullptr;
    UIBackdrop* uiBackdrop = nullptr;
    UICardBack* uiCardBack = nullptr;
    UICardFront* uiCardFront = nullptr;
    UISelectLanguage* uiLanguage = nullptr;
    UITipInvite* uiTipInvite = nullptr;  // handed by the screen controller: the invite prompt
    engine::Image* uiCardBackSprite = nullptr;
    engine::Image* uiCardFrontSprite = nullptr;
    engine::RawImage* uiBackdropTexture = nullptr;
    int orientation = 2;  // the orientation last chosen here
    bool isToggleValueIniting = false;
    std::string contactAddress;

    static constexpr size_t kPickerCount = 4;

    // The pickers, in the order card back, card front, backdrop, language.
    std::array<UIDialog*, kPickerCount> pickers() const;
    // The URL-escaped text ("a b" -> "a%20b").
    static std::string MyEscapeURL(const std::string& url);

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;
    void Show(bool playAnim) override;
    void AfterShow() override;
    // The back key closes an open picker or a prompt above this screen first.
    void DoClose() override;

    void OnQuitBtn();
    void OnCardBackBtn();
    void OnCardFrontBtn();
    void OnBackdropBtn();
    void OnLanguageBtn();
    // Opens the player's mail program on a message to contactAddress.
    void OnContactUsBtn();
    void OnInviteBtn();

    // The previews, each also told to the usage hook.
    void SetCardBack();
    void SetCardFront();
    void SetBackdrop();

  private:
    struct Switch;
    static const std::array<Switch, 5> kSwitches;

    void OnSwitchChanged(const Switch& which, bool isOn);
    void OnOrientationChanged(bool isOn);
    void OnAnimationSpeedChanged(int speed, bool isOn);
    // The toggles as the settings stand, reporting each change to its handler or not.
    void SetToggles(bool notify);
    void SetOrientationToggle(bool notify);
    engine::Routine DoSetOrientation();
    engine::Routine ChangeBackdropInDataPath(std::string path);
    // The open card back and backdrop pickers apply their locks again (an item was unlocked).
    void RefreshOpenPickers();

    engine::RoutineId backdropRoutine_ = 0;
};
