#pragma once
#include "data/RecordCheck.h"
#include "data/Singleton.h"
#include "engine/Records.h"

// Daily activity counters for analytics, reset on the first start of each UTC day; on the
// player's first day (the first 24 hours since the first start) they send milestone events.
class FirebaseUserData : public Singleton<FirebaseUserData> {
  public:
    struct FirebaseSave {
        int dataTimestamp = 0;  // Unix seconds of the last daily reset
        int startTimesFirstDay = 0;
        int durationFirstDay = 0;
        int useWandFirstDay = 0;
        int winTimesFirstDay = 0;
        int dailyGameFirstDay = 0;
        bool isNewUser = false;
        float adValue3 = 0;
        float adValue4 = 0;
        int adTimes = 0;
        int playOneDay = 0;
        int durationOneDay = 0;
        // Counts, times and ad values not negative.
        void CheckRange(RecordCheck& check);
        RECORD_MEMBERS(FirebaseSave, dataTimestamp, startTimesFirstDay, durationFirstDay, useWandFirstDay,
                       winTimesFirstDay, dailyGameFirstDay, isNewUser, adValue3, adValue4, adTimes,
                       playOneDay, durationOneDay)
    };

    static constexpr const char* SAVE_KEY = "FirebaseSave";
    static constexpr const char* PLAY_3_FIRST_DAY = "fa_play_3_first_day";
    static constexpr const char* PLAY_6_FIRST_DAY = "fa_play_6_first_day";
    static constexpr const char* PLAY_10_FIRST_DAY = "fa_play_10_first_day";
    static constexpr const char* PLAY_15_FIRST_DAY = "fa_play_15_first_day";
    static constexpr const char* USE_WAND_FIRST_DAY = "fa_use_wand_first_day";
    static constexpr const char* DURATION_300_FIRST_DAY = "fa_duration_300_first_day";
    static constexpr const char* DURATION_600_FIRST_DAY = "fa_duration_600_first_day";
    static constexpr const char* DURATION_1200_FIRST_DAY = "fa_duration_1200_first_day";
    static constexpr const char* WIN_1_FIRST_DAY = "fa_win_1_first_day";
    static constexpr const char* WIN_2_FIRST_DAY = "fa_win_2_first_day";
    static constexpr const char* WIN_5_FIRST_DAY = "fa_win_5_first_day";
    static constexpr const char* PLAY_5_ROUND = "fa_play5_x";
    static constexpr const char* DAILY_GAME_FIRST_DAY = "fa_daily_first_day";

    FirebaseSave dataUserSave;

    void Awake() override { Load(); }
    void OnApplicationPause(bool paused) override;

    // Loads the record, marks a first-day player as new and starts a new day's counters when due.
    void CheckFirebaseUserData();
    // True, and the stamp moved to now, when the last reset was before today's UTC midnight.
    bool CheckTodayLogin();
    void ResetData();
    void UpdateWand();
    void UpdateWinTimes();
    void UpdateDailyGameTimes();
    void Save();

  private:
    void Load();
    // Within the first 24 hours since the player's first start.
    static bool IsFirstDay();
    // Sends the event when it is the player's first day.
    static void SendFirstDay(const char* event);
};
