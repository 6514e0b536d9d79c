/*
 * Keeps lifetime figures for two game modes, each stored under its own key, and merges them on
 * request. Awake loads both, a finished game updates one through SetGameStats, and each change is
 * written to storage at once. In bestMoves, bestTime and bestScore 0 means no record yet, which
 * the comparisons treat apart from a real value.
 */
#include "data/TotalStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/GameSaveData.h"
#include "data/Saturating.h"
#include "engine/Debug.h"
#include "services/Utils.h"

namespace {
constexpr int kDraw1 = 1;
constexpr int kDraw3 = 3;

// The smaller of two records where 0 means none.
int SmallerRecord(int a, int b) {
    if (a == 0) return b;
    if (b == 0) return a;
    return std::min(a, b);
}

// A new record when there is none yet, else when the value is non-zero and smaller.
int FewerRecord(int record, int value) {
    if (record == 0) return value;
    // With a record of 90, a value of 85 replaces it, while 0 or 95 leaves 90.
    return value != 0 && value < record ? value : record;
}

void LogBestCheck(int mode, int value, int record) {
    engine::Debug::Log("IsNewBestScore mode = " + std::to_string(mode) +
                       ", value = " + std::to_string(value) + ", record = " + std::to_string(record));
}
}  // namespace

std::string TotalStats::Stats::WinPercentage() const {
    // Also avoids dividing by zero when no game has been played.
    if (gamePlayed == 0 || gameWon == 0) return "0%";
    float rate = float(gameWon) / float(gamePlayed);
    // The rate is rounded to four decimals, so the percentage has at most two: 1 win in 3 gives
    // 0.3333 and "33.33%". The %.15g format drops trailing zeros, so 1 in 2 gives "50%".
    double rounded = std::nearbyint(double(rate) * 10000.0) / 10000.0;  // ties to even
    char text[32];
    std::snprintf(text, sizeof text, "%.15g%%", rounded * 100.0);
    return text;
}

std::string TotalStats::Stats::BestTime() const {
    return bestTime == 0 ? "--:--" : VantorGame::Utils::FormatTime(bestTime);
}

void TotalStats::Stats::CheckRange(RecordCheck& check) {
    // A negative figure becomes 0, which in the best fields reads as no record, so the next game
    // can set it.
    check.NotNegative("gamePlayed", gamePlayed);
    check.NotNegative("gameWon", gameWon);
    check.NotNegative("winningStreak", winningStreak);
    check.NotNegative("bestMoves", bestMoves);
    check.NotNegative("bestScore", bestScore);
    check.NotNegative("bestTime", bestTime);
    check.NotNegative("cumulativeScore", cumulativeScore);
}

void TotalStats::Awake() {
    for (int mode : {kDraw1, kDraw3}) {
        auto stored = GameSaveData::Instance()->Load<Stats>(ModeKey(mode));
        ModeStats(mode) = stored.value_or(Stats{});
        if (!stored) Store(mode);
    }
}

void TotalStats::ResetDraw1Data() {
    draw1ModelStats = Stats{};
    Store(kDraw1);
}

void TotalStats::ResetDraw3Data() {
    draw3ModelStats = Stats{};
    Store(kDraw3);
}

void TotalStats::ResetData() {
    ResetDraw1Data();
    ResetDraw3Data();
}

TotalStats::Stats TotalStats::GetTotalStats() const {
    const Stats& a = draw1ModelStats;
    const Stats& b = draw3ModelStats;
    Stats total;
    total.gamePlayed = SaturatingAdd(a.gamePlayed, b.gamePlayed);
    total.gameWon = SaturatingAdd(a.gameWon, b.gameWon);
    total.cumulativeScore = SaturatingAdd(a.cumulativeScore, b.cumulativeScore);
    // The streak is the longer of the two modes' streaks, not their sum.
    total.winningStreak = std::max(a.winningStreak, b.winningStreak);
    total.bestScore = std::max(a.bestScore, b.bestScore);
    // A plain minimum would take 0 for the best: 0 and 120 must give 120.
    total.bestMoves = SmallerRecord(a.bestMoves, b.bestMoves);
    total.bestTime = SmallerRecord(a.bestTime, b.bestTime);
    return total;
}

bool TotalStats::IsNewBestScore(int mode, int score) const {
    int record = ModeStats(mode).bestScore;
    LogBestCheck(mode, score, record);
    // Ask before SetGameStats: it raises bestScore to at least this score, after which the answer
    // is false.
    return score > record;
}

bool TotalStats::IsNewBestMoves(int mode, int moves) const {
    int record = ModeStats(mode).bestMoves;
    LogBestCheck(mode, moves, record);
    return moves < record || record == 0;
}

bool TotalStats::IsNewBestTime(int mode, int time) const {
    int record = ModeStats(mode).bestTime;
    LogBestCheck(mode, time, record);
    return time < record || record == 0;
}

void TotalStats::SetGameStats(int mode, bool result, int score, int moves, int time) {
    engine::Debug::Log("TotalStats SetGameStats mode " + std::to_string(mode) +
                       ", result = " + (result ? "true" : "false") + ", score = " + std::to_string(score) +
                       ", moves = " + std::to_string(moves) + ", time = " + std::to_string(time));
    Stats& s = ModeStats(mode);
    SaturatingIncrement(s.gamePlayed);
    if (result) SaturatingIncrement(s.gameWon);
    // A win adds to the streak only if the previous game recorded for this mode was won too: 4
    // becomes 5, otherwise counting restarts at 1. lastGameResult must be read here before the
    // next line replaces it.
    s.winningStreak = result ? SaturatingAdd(s.lastGameResult ? s.winningStreak : 0, 1) : 0;
    s.lastGameResult = result;
    s.bestMoves = FewerRecord(s.bestMoves, moves);
    s.bestTime = FewerRecord(s.bestTime, time);
    if (s.bestScore == 0 || score > s.bestScore) s.bestScore = score;
    s.cumulativeScore = SaturatingAdd(s.cumulativeScore, score);
    Store(mode);
}

TotalStats::Stats& TotalStats::ModeStats(int mode) {
    // Any mode other than 1 falls to the draw3 figures. ModeKey chooses the same way, which keeps
    // figures and storage key paired.
    return mode == kDraw1 ? draw1ModelStats : draw3ModelStats;
}

const TotalStats::Stats& TotalStats::ModeStats(int mode) const {
    return mode == kDraw1 ? draw1ModelStats : draw3ModelStats;
}

const char* TotalStats::ModeKey(int mode) {
    return mode == kDraw1 ? "draw1ModelStats" : "draw3ModelStats";
}

void TotalStats::Store(int mode) {
    GameSaveData::Instance()->Save(ModeKey(mode), ModeStats(mode));
}
