/*
 * Keeps the score, move count and clock of the game in play. The clock adds finished stretches to
 * timeElapse and counts a running one from startTime, so a reading while it runs is the sum of
 * both. Sums saturate instead of overflowing, and penalties stop at 0.
 */
#include "data/Stats.h"

#include <algorithm>
#include <cstdlib>

#include "data/Saturating.h"
#include "services/Utils.h"

using VantorGame::Utils;

void Stats::StatsData::CheckRange(RecordCheck& check) {
    check.NotNegative("score", score);
    check.NotNegative("moves", moves);
    check.NotNegative("timeElapse", timeElapse);
}

void Stats::Awake() {
    Reset();
}

void Stats::Reset() {
    score = 0;
    moves = 0;
    startTime = 0;
    timeElapse = 0;
    pause = true;
    lastFormatTime = "00:00";
}

void Stats::StartCounting() {
    startTime = Utils::GetUnixTime();
    pause = false;
}

void Stats::Pause() {
    // The pause test keeps a second call from adding the same stretch twice.
    if (startTime != 0 && !pause) timeElapse = SaturatingAdd(timeElapse, RunningStretch());
    pause = true;
}

void Stats::AddMoves() {
    if (pause) StartCounting();
    SaturatingIncrement(moves);
}

int Stats::Move2Site() {
    score = SaturatingAdd(score, 10);
    return 10;
}

int Stats::MoveOutSite() {
    MinusScore(10);
    return -10;
}

int Stats::FlipCard() {
    score = SaturatingAdd(score, 5);
    return 5;
}

int Stats::DrawCard() {
    score = SaturatingAdd(score, 5);
    return 5;
}

void Stats::MinusScore(int s) {
    // A score of 4 less 10 gives -6, stored as 0.
    score = std::max(0, SaturatingSub(score, s));
}

void Stats::SetWin() {
    if (timeElapse <= 0 || moves <= 0) return;
    // Integer division makes the bonus go in steps: 120 seconds and 40 moves give 2 * 80 + 1 * 300
    // = 460. Over 300 seconds or over 52 moves, that part adds nothing. Zero time or moves has
    // returned above, so neither division fails.
    score = SaturatingAdd(score, (300 / timeElapse) * 80 + (52 / moves) * 300);
}

const std::string& Stats::time() {
    if (startTime != 0 && !pause) UpdateTime();
    return lastFormatTime;
}

void Stats::UpdateTime() {
    lastFormatTime = FormatClock(SaturatingAdd(timeElapse, RunningStretch()));
}

std::int32_t Stats::RunningStretch() const {
    return std::max(0, Utils::GetUnixTime() - startTime);
}

std::string Stats::ToJsonString() const {
    // A running clock is stored with its stretch so far, so a game saved mid-move keeps its time.
    const std::int32_t time =
        startTime != 0 && !pause ? SaturatingAdd(timeElapse, RunningStretch()) : timeElapse;
    return engine::RecordToText(StatsData{score, moves, time});
}

void Stats::FromJsonString(const std::string& text) {
    StatsData data = engine::RecordFromText<StatsData>(saveDataName, text).value_or(StatsData{});
    CheckRecord(saveDataName, data);
    score = data.score;
    moves = data.moves;
    timeElapse = data.timeElapse;
    lastFormatTime = FormatClock(timeElapse);
}

namespace {
// Two digits at least, the sign before them ("-05").
std::string D2(std::int32_t value) {
    std::string digits = std::to_string(std::abs(value));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}
}  // namespace

std::string Stats::FormatClock(std::int32_t t) {
    // 3599 gives "59:59" and 3600 gives "01:00:00".
    if (t >= -3599 && t <= 3599) return D2(t / 60) + ":" + D2(t % 60);
    return D2(t / 3600) + ":" + D2((t / 60) % 60) + ":" + D2(t % 60);
}
