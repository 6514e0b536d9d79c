#pragma once
#include <string>

#include "data/RecordCheck.h"
#include "data/Singleton.h"
#include "engine/Records.h"

// Lifetime figures per draw mode (1: draw one, anything else: draw three), each stored under its
// own key.
class TotalStats : public Singleton<TotalStats> {
  public:
    struct Stats {
        int gamePlayed = 0;
        int gameWon = 0;
        int winningStreak = 0;  // wins in a row up to the last recorded game
        bool lastGameResult = false;
        int bestMoves = 0;  // 0: no record
        int bestScore = 0;
        int bestTime = 0;
        int cumulativeScore = 0;

        // "33.33%"; "0%" before the first game or win.
        std::string WinPercentage() const;
        // "mm:ss", or "--:--" without a record.
        std::string BestTime() const;
        // Counts, records and scores not negative.
        void CheckRange(RecordCheck& check);

        RECORD_MEMBERS(Stats, gamePlayed, gameWon, winningStreak, lastGameResult, bestMoves, bestScore,
                       bestTime, cumulativeScore)
    };

    Stats draw1ModelStats;
    Stats draw3ModelStats;

    void Awake() override;

    void ResetDraw1Data();
    void ResetDraw3Data();
    void ResetData();
    const Stats& GetDraw1Stats() const { return draw1ModelStats; }
    const Stats& GetDraw3Stats() const { return draw3ModelStats; }
    // Both modes combined; not stored.
    Stats GetTotalStats() const;

    bool IsNewBestScore(int mode, int score) const;
    bool IsNewBestMoves(int mode, int moves) const;
    bool IsNewBestTime(int mode, int time) const;

    // Records one won or abandoned game of the mode and stores that mode's record.
    void SetGameStats(int mode, bool result, int score, int moves, int time);

  private:
    Stats& ModeStats(int mode);
    const Stats& ModeStats(int mode) const;
    static const char* ModeKey(int mode);
    void Store(int mode);
};
