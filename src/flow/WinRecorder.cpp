/*
 * Turns the game just won into the figures the win screen shows. It stops the running figures
 * first, compares them with the stored bests and daily progress, and then hands the score to the
 * score lists, the daily store and the statistics. The seven-day count is taken on both sides of
 * that write, because the difference tells whether this win added a day.
 */
#include "flow/WinRecorder.h"

#include <vector>

#include "data/DataDaily.h"
#include "data/DataStatistics.h"
#include "data/GameSetting.h"
#include "data/ScoreStats.h"
#include "data/Stats.h"
#include "data/TotalStats.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "flow/GameControl.h"

namespace {

// The seven-day window's days that have a win, less one.
int WinDaysStatus() {
    // No winning day gives -1 and three give 2; Record compares two such values, so the offset
    // makes no difference there.
    int days = 0;
    for (const ScoreData& day : ScoreStats::Instance()->Get7DaysTopScore())
        if (day.score > 0) ++days;
    return days - 1;
}

}  // namespace

GameWinResult WinRecorder::Record(GameControl& game) {
    // Lives until the function returns, so the writes below all fall within its scope.
    engine::PlayerPrefs::Transaction transaction;
    game.SetEmptyHistory();

    GameWinResult result;
    result.daily = game.gameType == GameControl::GameType::daily;
    result.date = game.gameDateTime;
    const engine::DateTime& date = result.date;

    Stats& stats = *Stats::Instance();
    stats.Pause();
    stats.SetWin();
    result.score = stats.score;
    result.moves = stats.moves;
    result.time = stats.time();
    const int seconds = stats.timeElapse;

    TotalStats& total = *TotalStats::Instance();
    const int mode = GameSetting::Instance()->cardMode;
    result.newBest[UIGameWin::kMoves] = total.IsNewBestMoves(mode, result.moves);
    result.newBest[UIGameWin::kScore] = total.IsNewBestScore(mode, result.score);
    result.newBest[UIGameWin::kTime] = total.IsNewBestTime(mode, seconds);

    DataDaily& daily = *DataDaily::Instance();
    result.topScoreInMonth = daily.TopScoreInMonth(date.year, date.month, result.score);
    // Must be asked before SetTodayScore below records this day. With 4 days complete, a first win
    // reports 5, while a replay of a solved day adds nothing and reports 4.
    result.firstDailyWin = result.daily && !daily.Solved(date.year, date.month, date.day);
    result.completedDays = daily.GetCompleteCount(date.year, date.month) + (result.firstDailyWin ? 1 : 0);
    result.daysInMonth = engine::DateTime::DaysInMonth(date.year, date.month);

    ScoreStats& scores = *ScoreStats::Instance();
    const int lastStatus = WinDaysStatus();
    scores.SetTodayScore(result.score, result.moves, seconds);
    if (result.daily) daily.SetTodayScore(date.year, date.month, date.day, result.score);
    DataStatistics::Instance()->RecordGame(mode, true, result.score, result.moves, seconds);

    const std::vector<ScoreData> today = scores.GetTodayTopScore();
    // An empty list falls back to this game's own score.
    result.todayBest = today.empty() ? result.score : today.front().score;
    result.record = total.GetTotalStats().bestScore;
    const int currentStatus = WinDaysStatus();
    engine::Debug::Log("currentStatus = " + std::to_string(currentStatus) +
                       ", lastStatus = " + std::to_string(lastStatus));
    // With two winning days the status is 1; a first win today makes it 2 and sets the flag, while
    // a second win today leaves it at 1.
    result.moreWinDays = currentStatus > lastStatus;
    return result;
}
