// The back key, the quit prompt, the message boxes, the rating box and the invite prompts.
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "flow/GameControl.h"
#include "flow/UIControl.h"
#include "kit/AdSdk.h"
#include "kit/RateController.h"
#include "kit/UIQuitWindow.h"
#include "screens/UIAlert.h"
#include "screens/UIConstantString.h"
#include "screens/UIMessageBoxNY.h"
#include "screens/UIRateBox.h"
#include "screens/UITipInvite.h"
#include "screens/UITipQuit.h"
#include "services/MessageDefine.h"
#include "services/Utils.h"

void GameControl::OnEscapeKeyDown() {
    // uiControl gets the key first; a true result means it was used, and the quit path is skipped.
    if (uiControl->OnEscapeKeyDown()) return;
    VantorSDK::AdSdk& ads = *VantorSDK::AdSdk::Instance();
    // The kit's quit dialogs close themselves on the back key.
    if (VantorSDK::UIQuitWindow::IsShowing() || ads.IsShowingQuitDialog()) return;
    // Saved before a quit prompt shows, because the game may end from there without returning
    // here. SaveGameState also pauses the statistics.
    SaveGameState();
    SchedulePauseNotice();
    if (ads.IsShowSelfAd())
        ads.ShowQuit();
    else
        uiControl->uiQuitWindow->Show(true);
}

void GameControl::PromptQuitGame() {
    // Opens the quit window alone, without the save and the pause notice of the back key.
    uiControl->uiQuitWindow->Show(true);
}

void GameControl::ShowMessageBox(const std::string& text, bool cancelButton) {
    // The text and buttons are set before the alert becomes visible. No callback is passed, so the
    // caller learns nothing of the choice.
    uiControl->uiAlert->Init(text, nullptr, cancelButton);
    uiControl->uiAlert->Show(true);
}

void GameControl::ShowNYMessageBox(const std::string& text, std::function<void(bool)> callback, bool isNY) {
    (isNY ? uiMessageBoxNY : uiMessageBoxYN)->Show(true, text, std::move(callback));
}

void GameControl::ShowInviteAdBox(std::function<void(bool)> callback) {
    uiTipInvite->ShowNY(true, std::move(callback));
}

void GameControl::ShowInvite2Unlock(bool) {
    ShowNYMessageBox(
        VantorGame::Utils::GetLocalizationValue(UIConstantString::INVITE_FRIENDS_MESSAGE),
        [this](bool confirmed) {
            // A refusal ends here, so neither the invitation nor the message follows.
            if (!confirmed) return;
            SendInvitation();
            engine::Messenger::Broadcast(MessageDefine::SHOW_FINISH_INVITE_MESSAGE);
        },
        true);
}

void GameControl::SendInvitation() {
    const std::string text = VantorGame::Utils::GetLocalizationValue(UIConstantString::INVITE_MESSAGE[0]);
    engine::Debug::Log("SendInvitation: " + text);
}

void GameControl::ShowRate2Unlock() {
    uiRateBox->Show(true);
    uiRateBox->SetType(1);
}

// Returns whether the box was opened, so a caller can tell if the screen is taken. The box gets
// type 0 here and type 1 in ShowRate2Unlock.
bool GameControl::ShowRate() {
    const bool due = VantorSDK::RateController::Instance()->IsShowRate();
    if (due) {
        uiRateBox->Show(true);
        uiRateBox->SetType(0);
    }
    return due;
}
