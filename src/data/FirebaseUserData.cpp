/*
 * Keeps one record of daily activity counts and stores it after each counted event.
 * CheckFirebaseUserData is the entry at a start: it loads the record, notes a new player and
 * clears the day's counts when a new UTC day has begun. The Update methods then count, send an
 * event at chosen totals and save. Whether an event goes out depends on the first start kept by
 * DataStatistics, so that record has to be loaded before these methods are used.
 */
#include "data/FirebaseUserData.h"

#include <cfloat>
#include <utility>

#include "data/DataStatistics.h"
#include "data/GameSaveData.h"
#include "data/Saturating.h"
#include "services/FirebaseEvent.h"
#include "services/Utils.h"

using VantorGame::Utils;

namespace {
constexpr int kDay = 86400;
}

// The list holds pointers so that the check gets the field itself rather than a copy.
void FirebaseUserData::FirebaseSave::CheckRange(RecordCheck& check) {
    for (auto [name, value] : {std::pair{"dataTimestamp", &dataTimestamp},
                               {"startTimesFirstDay", &startTimesFirstDay},
                               {"durationFirstDay", &durationFirstDay},
                               {"useWandFirstDay", &useWandFirstDay},
                               {"winTimesFirstDay", &winTimesFirstDay},
                               {"dailyGameFirstDay", &dailyGameFirstDay},
                               {"adTimes", &adTimes},
                               {"playOneDay", &playOneDay},
                               {"durationOneDay", &durationOneDay}})
        check.NotNegative(name, *value);
    check.Clamp("adValue3", adValue3, 0.0f, FLT_MAX);
    check.Clamp("adValue4", adValue4, 0.0f, FLT_MAX);
}

void FirebaseUserData::Load() {
    dataUserSave = GameSaveData::Instance()->Load<FirebaseSave>(SAVE_KEY).value_or(FirebaseSave{});
}

void FirebaseUserData::OnApplicationPause(bool paused) {
    if (paused) Save();
}

// Loading replaces the record in memory, so unsaved changes would be lost here. The final Save is
// needed even without a reset, to keep isNewUser.
void FirebaseUserData::CheckFirebaseUserData() {
    Load();
    if (IsFirstDay()) dataUserSave.isNewUser = true;
    if (CheckTodayLogin()) ResetData();
    Save();
}

bool FirebaseUserData::CheckTodayLogin() {
    int now = Utils::GetUnixTime();
    // Integer division cuts the time down to midnight: 200000 / 86400 * 86400 is 172800, so a
    // stamp of 172799 starts a new day and 172800 does not.
    if (dataUserSave.dataTimestamp >= now / kDay * kDay) return false;
    dataUserSave.dataTimestamp = now;
    return true;
}

void FirebaseUserData::ResetData() {
    // isNewUser and the ad fields are left alone, so they carry over from day to day.
    FirebaseSave& d = dataUserSave;
    d.dataTimestamp = Utils::GetUnixTime();
    d.startTimesFirstDay = 0;
    d.durationFirstDay = 0;
    d.useWandFirstDay = 0;
    d.winTimesFirstDay = 0;
    d.dailyGameFirstDay = 0;
    d.playOneDay = 0;
    d.durationOneDay = 0;
    Save();
}

void FirebaseUserData::UpdateWand() {
    SaturatingIncrement(dataUserSave.useWandFirstDay);
    if (dataUserSave.useWandFirstDay == 1) SendFirstDay(USE_WAND_FIRST_DAY);
    Save();
}

void FirebaseUserData::UpdateWinTimes() {
    SaturatingIncrement(dataUserSave.winTimesFirstDay);
    // The total is compared after counting, so a milestone is sent on the win that reaches it and
    // not on later ones.
    switch (dataUserSave.winTimesFirstDay) {
        case 1:
            SendFirstDay(WIN_1_FIRST_DAY);
            break;
        case 2:
            SendFirstDay(WIN_2_FIRST_DAY);
            break;
        case 5:
            SendFirstDay(WIN_5_FIRST_DAY);
            break;
        default:
            break;
    }
    Save();
}

void FirebaseUserData::UpdateDailyGameTimes() {
    SaturatingIncrement(dataUserSave.dailyGameFirstDay);
    if (dataUserSave.dailyGameFirstDay == 1) SendFirstDay(DAILY_GAME_FIRST_DAY);
    Save();
}

void FirebaseUserData::Save() {
    GameSaveData::Instance()->Save(SAVE_KEY, dataUserSave);
}

bool FirebaseUserData::IsFirstDay() {
    return Utils::GetUnixTime() - DataStatistics::Instance()->dataSave.firstLoginTime < kDay;
}

void FirebaseUserData::SendFirstDay(const char* event) {
    if (IsFirstDay()) FirebaseEvent::Instance()->OnEvent(event);
}
