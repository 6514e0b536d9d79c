#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/RecordCheck.h"
#include "data/Singleton.h"
#include "engine/Records.h"

// The player's career counters: games and wins, difficulty points for the next deal, gift and
// video counters, the first start and a few day streaks. Every change is stored at once.
// Days are local midnights in seconds from 1970-01-01 on the local calendar.
class DataStatistics : public Singleton<DataStatistics> {
  public:
    static constexpr int VERSION = 3;
    static constexpr int DP_MAX = 200;

    struct DataStatisticsSave {
        bool isRated = false;
        int playtimes = 0;
        int firstTimestamp = 0;
        int winTimes = 0;
        int lastPlayTimestamp = 0;
        int lastSignTimestamp = 0;
        int lastLoginTimestamp = 0;
        int winOneDay = 0;
        int win6TimesStreak = 0;
        int signStreak = 0;
        int signAndWinStreak = 0;
        int signAndWinTimestamp = 0;
        bool recordWin6TimesStreak3 = false;
        bool recordWin6TimesStreak5 = false;
        bool recordSignStreak = false;
        bool recordSignAndWinStreak = false;
        int lastPlayRoundId = -1;
        int difficultyPoint = 0;
        int giftProgress = 0;
        int winTimesForGift = 0;
        int fetchMagicWandTimesToday = 0;
        int doubbleMagicWandTimesToday = 0;
        int firstLoginTime = 0;
        int version = 0;  // a record without a version is the oldest kind

        // A first start's record at the given Unix time.
        static DataStatisticsSave New(int now);
        // Counts, days and times not negative; points within 0 and DP_MAX; a deal id or -1.
        void CheckRange(RecordCheck& check);

        RECORD_MEMBERS(DataStatisticsSave, isRated, playtimes, firstTimestamp, winTimes, lastPlayTimestamp,
                       lastSignTimestamp, lastLoginTimestamp, winOneDay, win6TimesStreak, signStreak,
                       signAndWinStreak, signAndWinTimestamp, recordWin6TimesStreak3, recordWin6TimesStreak5,
                       recordSignStreak, recordSignAndWinStreak, lastPlayRoundId, difficultyPoint,
                       giftProgress, winTimesForGift, fetchMagicWandTimesToday, doubbleMagicWandTimesToday,
                       firstLoginTime, version)
    };

    // The difficulty adjustments that the remote game options ("in_game_opts") may override.
    struct DifficultyOptions {
        int successDp = -60;  // "success_dp": DP_DOWN
        int failDp = 20;      // "fail_dp": DP_UP
        int novice = 3;       // "novice": DP_PROTECT

        // Reads the option pairs over these values; a value that does not parse leaves its field.
        void Read(const std::vector<std::pair<std::string, std::string>>& gameOpts);
    };

    int DP_UP = 20;
    int DP_DOWN = -60;
    int DP_PROTECT = 3;
    DataStatisticsSave dataSave;
    int todayTimestamp = 0;  // fixed when the store loads

    void Awake() override;
    void Save();

    int playTimes() const { return dataSave.playtimes; }
    int winTimes() const { return dataSave.winTimes; }
    int winTimesForGift() const { return dataSave.winTimesForGift; }
    bool isRated() const { return dataSave.isRated; }

    // A finished game, won or abandoned: counted in the mode's lifetime statistics and in the
    // career's games and gift wins, in one commit.
    void RecordGame(int mode, bool won, int score, int moves, int time);
    void StartGame();
    void AddWinTimesForGift();
    void SetGiftProgress(int progress);
    int GetGiftProgress() const { return dataSave.giftProgress; }
    void AddMagicWandViaVideoTimes(bool fromGift);
    int GetVideoTimesToday(bool fromGift) const;
    void SetLastRoundId(int id);
    // The level is the count of normal wins + 1.
    std::string GetCurrentLevelId() const;

    // Moves the points by p within 0 and DP_MAX once the player has played more than DP_PROTECT games.
    void UpdateDifficultyPoint(int p);
    // The points, or -1 while the player is still protected.
    int GetDifficultyPoint() const;
    void ApplyDifficultyOptions(const DifficultyOptions& options);

    // Whole days since the first start, at least 1.
    int GetPlayDay() const;
    bool IsNewPlayer() const;

    // A visit to the daily screen today.
    void SetSignStreak();
    // A win: of today's daily challenge when isDaily, else of a normal game.
    void SetWinResult(bool isDaily);

  private:
    void UpdateData(DataStatisticsSave& data) const;
    // Moves the points unless the player is protected; false when protected.
    bool ShiftDifficultyPoint(int p);
    void SetDailyWin();
    void SetNormalWin();
};
