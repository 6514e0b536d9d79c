#pragma once
#include <cstdint>
#include <string>

#include "data/RecordCheck.h"
#include "data/Singleton.h"
#include "engine/Records.h"

// The running figures of the game on the table: score, move count and the game clock.
// The clock runs in stretches: `startTime` opens one, `Pause` adds it to `timeElapse`.
class Stats : public Singleton<Stats> {
  public:
    // The stored form of the figures of a game in progress.
    struct StatsData {
        std::int32_t score = 0;
        std::int32_t moves = 0;
        std::int32_t timeElapse = 0;
        // Not negative.
        void CheckRange(RecordCheck& check);
        RECORD_MEMBERS(StatsData, score, moves, timeElapse)
    };

    static constexpr const char* saveDataName = "Stats";

    std::int32_t score = 0;
    std::int32_t moves = 0;
    std::int32_t timeElapse = 0;
    std::string lastFormatTime = "00:00";
    std::int32_t startTime = 0;  // 0: the clock has not run since the last reset
    bool pause = true;

    void Awake() override;

    void Reset();
    void StartCounting();
    void Pause();
    // Counts one move (or undo), starting the clock if it is stopped.
    void AddMoves();

    int Move2Site();
    // Takes 10 off (never below 0) and returns -10 even when cut short.
    int MoveOutSite();
    int FlipCard();
    int DrawCard();
    void MinusScore(int s);
    // The win bonus for the recorded time and moves; the clock is paused before.
    void SetWin();

    // The clock text, recomputed while the clock runs.
    const std::string& time();

    std::string ToJsonString() const;
    // Restores score, moves and time; an unreadable text restores a fresh game's figures, and
    // a negative figure reads as 0 (logged).
    void FromJsonString(const std::string& text);

  private:
    // "mm:ss" within an hour either way, else "hh:mm:ss".
    static std::string FormatClock(std::int32_t seconds);
    void UpdateTime();
    // Seconds of the running stretch; a wall clock set back counts as none.
    std::int32_t RunningStretch() const;
};
