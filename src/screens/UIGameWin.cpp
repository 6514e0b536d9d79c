/*
 * Presents a won game in timed steps. SetData clears what the last result left, fills in the
 * figures, chooses what confirming will announce and starts DoWait. That coroutine reveals the
 * new-record marks, then starts the gift bar, whose completion message brings up the buttons.
 * Until then Ready refuses both buttons, and the back key unless the gift panel is open.
 */
#include "screens/UIGameWin.h"

#include <string>

#include "data/SoundManager.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/GameActions.h"
#include "screens/UIGiftGet.h"
#include "screens/UIGiftProgress.h"
#include "services/MessageDefine.h"
#include "services/UmengEvent.h"

namespace {

constexpr double kRecordDelay = 1;  // seconds before the new-record marks show
constexpr double kWaitSeconds = 2;  // seconds before the gift bar fills

}  // namespace

void UIGameWin::Awake() {
    engine::GameObject& root = gameObject();
    uiScore = engine::Bind<engine::Label>(root, "Panel/Figures/Score/Value", "UIGameWin");
    uiTime = engine::Bind<engine::Label>(root, "Panel/Figures/Time/Value", "UIGameWin");
    uiMoves = engine::Bind<engine::Label>(root, "Panel/Figures/Moves/Value", "UIGameWin");
    uiTodayBest = engine::Bind<engine::Label>(root, "Panel/Best/Today/Value", "UIGameWin");
    uiRecord = engine::Bind<engine::Label>(root, "Panel/Best/Record/Value", "UIGameWin");
    uiBtnParent = engine::BindObject(root, "Panel/Buttons", "UIGameWin");
    uiNewGameBtn = engine::Bind<engine::Button>(root, "Panel/Buttons/NewGame", "UIGameWin");
    uiConformBtn = engine::Bind<engine::Button>(root, "Panel/Buttons/Confirm", "UIGameWin");
    // The order must match kMoves, kScore and kTime, because DoWait uses one index for newBest and
    // for these marks. For i = 0 the paths are "Panel/Figures/Moves/RecordBar" and
    // "Panel/Figures/Moves/RecordStar".
    const char* figures[3] = {"Moves", "Score", "Time"};
    for (size_t i = 0; i < 3; ++i) {
        const std::string figure = std::string("Panel/Figures/") + figures[i];
        uiRecordBar[i] = engine::BindObject(root, figure + "/RecordBar", "UIGameWin");
        uiRecordStar[i] = engine::BindObject(root, figure + "/RecordStar", "UIGameWin");
    }
    uiProgress = engine::Bind<UIGiftProgress>(root, "Panel/Gift", "UIGameWin");
    // The reward panel covers the whole screen, so it hangs from the screen's root.
    if (uiProgress) uiProgress->uiGift = engine::Bind<UIGiftGet>(root, "GiftGet", "UIGameWin");

    if (uiNewGameBtn) uiNewGameBtn->onClick.AddListener([this] { OnNewGameBtn(); });
    if (uiConformBtn) uiConformBtn->onClick.AddListener([this] { OnConfirmBtn(); });
    // SetData hides the button group, and this message is what shows it again, so the buttons
    // depend on the gift bar finishing.
    AddListener(MessageDefine::GIFT_PROGRESS_ANIM_COMPLETED, [this] {
        if (uiBtnParent) uiBtnParent->SetActive(true);
    });
    AddListener(MessageDefine::GIFT_REWARD_CLAIM, [this] {
        if (uiProgress) uiProgress->SetBoxChecked();
    });
}

void UIGameWin::Show(bool show) {
    // An open reward panel is closed through its own Close before the screen above it is switched
    // off.
    if (!show && uiProgress && uiProgress->uiGift && uiProgress->uiGift->IsShow())
        uiProgress->uiGift->Close();
    gameObject().SetActive(show);
    if (show) SoundManager::Instance()->PlaySound("victory-wav");
}

void UIGameWin::SetData(const GameWinResult& result) {
    if (uiProgress) {
        uiProgress->Hide();
        if (uiProgress->uiGift) uiProgress->uiGift->gameObject().SetActive(false);
    }
    if (uiBtnParent) uiBtnParent->SetActive(false);
    for (engine::GameObject* mark : uiRecordBar)
        if (mark) mark->SetActive(false);
    for (engine::GameObject* mark : uiRecordStar)
        if (mark) mark->SetActive(false);
    // Both depend on the same flag, so exactly one of confirm and new game is offered.
    if (uiConformBtn) uiConformBtn->gameObject().SetActive(result.daily);
    if (uiNewGameBtn) uiNewGameBtn->gameObject().SetActive(!result.daily);
    if (uiScore) uiScore->SetText(std::to_string(result.score));
    if (uiTime) uiTime->SetText(result.time);
    if (uiMoves) uiMoves->SetText(std::to_string(result.moves));
    if (uiTodayBest) uiTodayBest->SetText(std::to_string(result.todayBest));
    if (uiRecord) uiRecord->SetText(std::to_string(result.record));

    // Reset first, so a callback left unused by an earlier result cannot run for this one.
    confirmCallback = nullptr;
    playGetCrownAni = false;
    if (result.firstDailyWin) {
        playGetCrownAni = true;
        const int completed = result.completedDays;
        // The 10th and 20th completed days and a full month announce a medal, other first daily
        // wins a crown. In a 30-day month, 20 and 30 give the medal and 21 gives the crown.
        if (completed == 10 || completed == 20 || completed == result.daysInMonth)
            confirmCallback = [completed] {
                engine::Messenger::Broadcast(MessageDefine::SHOW_DAILY_WIN_MEDAL_ANI, completed);
            };
        else
            confirmCallback = [date = result.date, top = result.topScoreInMonth] {
                engine::Messenger::Broadcast(MessageDefine::SHOW_DAILY_WIN_CROWN_ANI, date, top);
            };
    } else if (result.moreWinDays) {
        playGetCrownAni = true;
        // Confirming such a win broadcasts nothing and just hides the screen.
        confirmCallback = [] {};
    }
    const std::array<bool, 3>& newBest = result.newBest;
    // Without a record this is false from the start, but Ready still fails because the button
    // group is hidden.
    playingAni = newBest[kMoves] || newBest[kScore] || newBest[kTime];
    StartCoroutine(DoWait(newBest));
}

// Takes the flags by value: the coroutine outlives the SetData call whose reference they came
// from.
engine::Routine UIGameWin::DoWait(std::array<bool, 3> newBest) {
    co_await engine::Wait::Seconds(kRecordDelay);
    if (newBest[kMoves] || newBest[kScore] || newBest[kTime]) {
        for (size_t i = 0; i < newBest.size(); ++i) {
            if (uiRecordBar[i]) uiRecordBar[i]->SetActive(newBest[i]);
            if (uiRecordStar[i]) uiRecordStar[i]->SetActive(newBest[i]);
        }
        SoundManager::Instance()->PlaySound("new_record");
    }
    // The first second has already passed, so this waits 2 - 1 = 1 more, and the gift bar starts
    // two seconds after SetData whether or not there was a record.
    co_await engine::Wait::Seconds(kWaitSeconds - kRecordDelay);
    playingAni = false;
    if (uiProgress) {
        uiProgress->Show();
        uiProgress->StartProgress();
    }
    if (GameActions::current) GameActions::current->ShowRate();
}

bool UIGameWin::Ready() const {
    // A missing button group also counts as not ready, so confirm and new game then do nothing.
    return !playingAni && uiBtnParent && uiBtnParent->activeSelf();
}

void UIGameWin::OnConfirmBtn() {
    if (!Ready()) return;
    if (playGetCrownAni && confirmCallback) {
        // The callback is moved out and the member cleared before the call, so it runs at most
        // once and may itself set a new one.
        auto callback = std::move(confirmCallback);
        confirmCallback = nullptr;
        callback();
    }
    Show(false);
}

void UIGameWin::OnNewGameBtn() {
    if (!Ready()) return;
    // The screen is hidden first, which also closes an open gift panel, and only then is the new
    // game dealt.
    Show(false);
    UmengEvent::Instance()->UmengOnEvent("game_start_normal", "continue");
    if (GameActions::current) GameActions::current->StartNewGame();
}

// The back key closes the reward panel first; a further press acts as confirm. After a game that
// is not a daily one it therefore hides the screen without starting a new game.
void UIGameWin::OnEscapeKeyDown() {
    UIGiftGet* gift = uiProgress ? uiProgress->uiGift : nullptr;
    if (gift && gift->IsShow())
        gift->Close();
    else
        OnConfirmBtn();
}
