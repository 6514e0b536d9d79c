#include "screens/UIGameWin.h"

#include <string>
#include <vector>

#include "data/DataDaily.h"
#include "data/GameSetting.h"
#include "data/ScoreStats.h"
#include "data/SoundManager.h"
#include "data/Stats.h"
#include "data/TotalStats.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/GameControl.h"
#include "screens/UIGiftGet.h"
#include "screens/UIGiftProgress.h"
#include "services/UmengEvent.h"

namespace {

constexpr double kRecordDelay = 1;  // seconds before the new-record marks show
constexpr double kWaitSeconds = 2;  // seconds before the gift bar fills

// The window's days that have a win, less one.
int WinDaysStatus() {
    int days = 0;
    for (const ScoreData& day : ScoreStats::Instance()->Get7DaysTopScore())
        if (day.score > 0) ++days;
    return days - 1;
}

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
    AddListener("gift_progress_anim_completed", [this] {
        if (uiBtnParent) uiBtnParent->SetActive(true);
    });
    AddListener("gift_reward_claim", [this] {
        if (uiProgress) uiProgress->SetBoxChecked();
    });
}

void UIGameWin::Show(bool show) {
    if (!show && uiProgress && uiProgress->uiGift && uiProgress->uiGift->IsShow()) uiProgress->uiGift->Close();
    gameObject().SetActive(show);
    if (show) SoundManager::Instance()->PlaySound("victory-wav");
}

void UIGameWin::SetData() {
    GameControl& game = *GameControl::gameControl;
    if (uiProgress) {
        uiProgress->Hide();
        if (uiProgress->uiGift) uiProgress->uiGift->gameObject().SetActive(false);
    }
    if (uiBtnParent) uiBtnParent->SetActive(false);
    for (engine::GameObject* mark : uiRecordBar)
        if (mark) mark->SetActive(false);
    for (engine::GameObject* mark : uiRecordStar)
        if (mark) mark->SetActive(false);
    game.SetEmptyHistory();

    const bool daily = game.gameType == GameControl::GameType::daily;
    const engine::DateTime date = game.gameDateTime;
    if (uiConformBtn) uiConformBtn->gameObject().SetActive(daily);
    if (uiNewGameBtn) uiNewGameBtn->gameObject().SetActive(!daily);

    Stats& stats = *Stats::Instance();
    stats.Pause();
    stats.SetWin();
    const int score = stats.score;
    const int moves = stats.moves;
    const int time = stats.timeElapse;

    TotalStats& total = *TotalStats::Instance();
    const int mode = GameSetting::Instance()->cardMode;
    std::array<bool, 3> newBest{};
    newBest[kMoves] = total.IsNewBestMoves(mode, moves);
    newBest[kScore] = total.IsNewBestScore(mode, score);
    newBest[kTime] = total.IsNewBestTime(mode, time);

    DataDaily& dailyData = *DataDaily::Instance();
    const bool isTopScore = dailyData.TopScoreInMonth(date.year, date.month, score);
    const bool solvedBefore = dailyData.Solved(date.year, date.month, date.day);
    const int completedDays = dailyData.GetCompleteCount(date.year, date.month);
    const int daysInMonth = engine::DateTime::DaysInMonth(date.year, date.month);

    if (uiScore) uiScore->SetText(std::to_string(score));
    if (uiTime) uiTime->SetText(stats.time());
    if (uiMoves) uiMoves->SetText(std::to_string(moves));

    ScoreStats& scoreStats = *ScoreStats::Instance();
    const int lastStatus = WinDaysStatus();
    scoreStats.SetTodayScore(score, moves, time);
    if (daily) dailyData.SetTodayScore(date.year, date.month, date.day, score);
    total.SetGameStats(mode, true, score, moves, time);

    const std::vector<ScoreData> today = scoreStats.GetTodayTopScore();
    if (uiTodayBest) uiTodayBest->SetText(std::to_string(today.empty() ? score : today.front().score));
    if (uiRecord) uiRecord->SetText(std::to_string(total.GetTotalStats().bestScore));

    const int currentStatus = WinDaysStatus();
    engine::Debug::Log("currentStatus = " + std::to_string(currentStatus) +
                       ", lastStatus = " + std::to_string(lastStatus));

    confirmCallback = nullptr;
    playGetCrownAni = false;
    if (daily && !solvedBefore) {
        playGetCrownAni = true;
        const int completed = completedDays + 1;
        if (completedDays == 9 || completedDays == 19 || completed == daysInMonth)
            confirmCallback = [completed] { engine::Messenger::Broadcast("ShowDailyWinMedalAniMessage", completed); };
        else
            confirmCallback = [date, isTopScore] {
                engine::Messenger::Broadcast("ShowDailyWinCrownAniMessage", date, isTopScore);
            };
    } else if (currentStatus > lastStatus) {
        playGetCrownAni = true;
        confirmCallback = [] {};
    }
    playingAni = newBest[kMoves] || newBest[kScore] || newBest[kTime];

    StartCoroutine(DoWait(newBest));
    game.ShowCards(false);
    game.ShowDailyBottomTip();
}

engine::Routine UIGameWin::DoWait(std::array<bool, 3> newBest) {
    co_await engine::Wait::Seconds(kRecordDelay);
    if (newBest[kMoves] || newBest[kScore] || newBest[kTime]) {
        for (size_t i = 0; i < newBest.size(); ++i) {
            if (uiRecordBar[i]) uiRecordBar[i]->SetActive(newBest[i]);
            if (uiRecordStar[i]) uiRecordStar[i]->SetActive(newBest[i]);
        }
        SoundManager::Instance()->PlaySound("new_record");
    }
    co_await engine::Wait::Seconds(kWaitSeconds - kRecordDelay);
    playingAni = false;
    if (uiProgress) {
        uiProgress->Show();
        uiProgress->StartProgress();
    }
    GameControl::gameControl->ShowRate();
}

bool UIGameWin::Ready() const { return !playingAni && uiBtnParent && uiBtnParent->activeSelf(); }

void UIGameWin::OnConfirmBtn() {
    if (!Ready()) return;
    if (playGetCrownAni && confirmCallback) {
        auto callback = std::move(confirmCallback);
        confirmCallback = nullptr;
        callback();
    }
    Show(false);
}

void UIGameWin::OnNewGameBtn() {
    if (!Ready()) return;
    Show(false);
    UmengEvent::Instance()->UmengOnEvent("game_start_normal", "continue");
    GameControl::gameControl->StartNewGame();
}

void UIGameWin::OnEscapeKeyDown() {
    UIGiftGet* gift = uiProgress ? uiProgress->uiGift : nullptr;
    if (gift && gift->IsShow())
        gift->Close();
    else
        OnConfirmBtn();
}
