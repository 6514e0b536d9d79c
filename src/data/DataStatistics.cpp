/*
 * Keeps the player's long-term record: plays, wins, sign-in and win streaks, daily video counters
 * and difficulty points. Awake has to run first, as it loads or creates the record, upgrades it
 * and sets todayTimestamp, the day against which the streak methods measure. Changes go into
 * dataSave and the whole record is then stored. SetDailyWin, SetNormalWin and ShiftDifficultyPoint
 * leave the storing to their callers, so that one win is written once.
 */
#include "data/DataStatistics.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

#include "data/GameSaveData.h"
#include "data/Saturating.h"
#include "data/TotalStats.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "services/Utils.h"

using VantorGame::Utils;

namespace {
constexpr const char* kSaveKey = "DataStatistics";
constexpr int kDay = 86400;

// The stored record within its ranges, or nothing when there is none or it cannot be read (logged).
std::optional<DataStatistics::DataStatisticsSave> ReadRecord() {
    const std::string text = GameSaveData::Instance()->Load(kSaveKey);
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<DataStatistics::DataStatisticsSave> record =
        engine::ParseRecord<DataStatistics::DataStatisticsSave>(kSaveKey, text, error);
    if (!record) {
        engine::Debug::LogError("InitData exception = " + error);
        return std::nullopt;
    }
    CheckRecord(kSaveKey, *record);
    return record;
}
}  // namespace

DataStatistics::DataStatisticsSave DataStatistics::DataStatisticsSave::New(int now) {
    DataStatisticsSave data;
    data.firstLoginTime = now;
    data.version = VERSION;
    return data;
}

void DataStatistics::DataStatisticsSave::CheckRange(RecordCheck& check) {
    // Pairs each name with the address of its field so that the loop can correct the value in
    // place. A new field that must not be negative needs an entry here.
    for (auto [name, value] : {std::pair{"playtimes", &playtimes},
                               {"firstTimestamp", &firstTimestamp},
                               {"winTimes", &winTimes},
                               {"lastPlayTimestamp", &lastPlayTimestamp},
                               {"lastSignTimestamp", &lastSignTimestamp},
                               {"lastLoginTimestamp", &lastLoginTimestamp},
                               {"winOneDay", &winOneDay},
                               {"win6TimesStreak", &win6TimesStreak},
                               {"signStreak", &signStreak},
                               {"signAndWinStreak", &signAndWinStreak},
                               {"signAndWinTimestamp", &signAndWinTimestamp},
                               {"giftProgress", &giftProgress},
                               {"winTimesForGift", &winTimesForGift},
                               {"fetchMagicWandTimesToday", &fetchMagicWandTimesToday},
                               {"doubbleMagicWandTimesToday", &doubbleMagicWandTimesToday},
                               {"firstLoginTime", &firstLoginTime}})
        check.NotNegative(name, *value);
    // -1 is a legal value here, the one SetWinResult stores, so NotNegative would not fit.
    check.Clamp("lastPlayRoundId", lastPlayRoundId, -1, INT_MAX);
    check.Clamp("difficultyPoint", difficultyPoint, 0, DP_MAX);
}

// Other keys are ignored, and a key that is absent leaves its field as it was.
void DataStatistics::DifficultyOptions::Read(
    const std::vector<std::pair<std::string, std::string>>& gameOpts) {
    for (const auto& [key, value] : gameOpts) {
        if (key == "success_dp")
            successDp = Utils::ParserInt(value, successDp);
        else if (key == "fail_dp")
            failDp = Utils::ParserInt(value, failDp);
        else if (key == "novice")
            novice = Utils::ParserInt(value, novice);
    }
}

void DataStatistics::Awake() {
    if (auto stored = ReadRecord()) {
        dataSave = *stored;
        UpdateData(dataSave);
    } else {
        dataSave = DataStatisticsSave::New(Utils::GetUnixTime());
    }
    Save();
    // The date without the time of day: the streak methods test it for equality and expect the
    // next day to be exactly kDay later.
    todayTimestamp = int(engine::Clock::Now().Date().ToEpochSeconds());
    // The first start on a new day clears both video counters; a later start on the same day keeps
    // them.
    if (dataSave.lastLoginTimestamp < todayTimestamp) {
        dataSave.fetchMagicWandTimesToday = 0;
        dataSave.doubbleMagicWandTimesToday = 0;
    }
    // Not stored here; the next Save writes it together with the cleared counters.
    dataSave.lastLoginTimestamp = todayTimestamp;
}

// Each case sets the fields that records of its version need and falls through to the later ones:
// version 1 runs cases 1 and 2 and keeps the fields of case 0, while a current record only gets
// its version stamped again. A new step belongs just before default, with VERSION raised to match.
void DataStatistics::UpdateData(DataStatisticsSave& data) const {
    engine::Debug::Log("game version = " + std::to_string(data.version));
    switch (data.version) {
        case 0:
            data.winOneDay = 0;
            data.win6TimesStreak = 0;
            data.signAndWinTimestamp = 0;
            data.signStreak = 0;
            data.signAndWinStreak = 0;
            data.lastPlayTimestamp = 0;
            data.difficultyPoint = 0;
            data.recordWin6TimesStreak3 = false;
            data.recordWin6TimesStreak5 = false;
            data.recordSignStreak = false;
            data.recordSignAndWinStreak = false;
            data.lastPlayRoundId = -1;
            // Seeds the win count from the overall totals, so TotalStats must be ready before
            // Awake runs.
            data.winTimes = TotalStats::Instance()->GetTotalStats().gameWon;
            [[fallthrough]];
        case 1:
            data.lastLoginTimestamp = 0;
            data.fetchMagicWandTimesToday = 0;
            data.doubbleMagicWandTimesToday = 0;
            data.giftProgress = 0;
            data.winTimesForGift = 0;
            [[fallthrough]];
        case 2:
            // The upgrade counts as the first login, so GetPlayDay starts from this moment for
            // such players.
            data.firstLoginTime = Utils::GetUnixTime();
            [[fallthrough]];
        default:
            data.version = VERSION;
    }
}

void DataStatistics::Save() {
    GameSaveData::Instance()->Save(kSaveKey, dataSave);
}

void DataStatistics::RecordGame(int mode, bool won, int score, int moves, int time) {
    // Declared first so that it spans the saves of both records below.
    engine::PlayerPrefs::Transaction transaction;
    TotalStats::Instance()->SetGameStats(mode, won, score, moves, time);
    // Counts the play whether won or lost; DP_PROTECT is compared with this count.
    StartGame();
    if (won) AddWinTimesForGift();
}

void DataStatistics::StartGame() {
    SaturatingIncrement(dataSave.playtimes);
    Save();
}

void DataStatistics::AddWinTimesForGift() {
    SaturatingIncrement(dataSave.winTimesForGift);
    Save();
}

void DataStatistics::SetGiftProgress(int progress) {
    dataSave.giftProgress = progress;
    Save();
}

// fromGift picks the counter here just as in GetVideoTimesToday; the two must agree.
void DataStatistics::AddMagicWandViaVideoTimes(bool fromGift) {
    SaturatingIncrement(fromGift ? dataSave.doubbleMagicWandTimesToday : dataSave.fetchMagicWandTimesToday);
    Save();
}

int DataStatistics::GetVideoTimesToday(bool fromGift) const {
    return fromGift ? dataSave.doubbleMagicWandTimesToday : dataSave.fetchMagicWandTimesToday;
}

void DataStatistics::SetLastRoundId(int id) {
    dataSave.lastPlayRoundId = id;
    Save();
}

std::string DataStatistics::GetCurrentLevelId() const {
    // Widened before the addition, because winTimes may stand at INT_MAX, where adding 1 to an int
    // would overflow.
    return std::to_string(std::int64_t(dataSave.winTimes) + 1);
}

void DataStatistics::UpdateDifficultyPoint(int p) {
    if (ShiftDifficultyPoint(p)) Save();
}

// Moves the points by p within 0 to DP_MAX. Up to DP_PROTECT plays the record stays untouched and
// the result is false, which spares UpdateDifficultyPoint the save: with a limit of 5, nothing
// moves at 5 plays and the points move from 6 on.
bool DataStatistics::ShiftDifficultyPoint(int p) {
    if (dataSave.playtimes <= DP_PROTECT) return false;
    dataSave.difficultyPoint = std::clamp(SaturatingAdd(dataSave.difficultyPoint, p), 0, DP_MAX);
    return true;
}

int DataStatistics::GetDifficultyPoint() const {
    // -1 lies outside the range of real points and so marks a player still within the protected
    // plays.
    return dataSave.playtimes > DP_PROTECT ? dataSave.difficultyPoint : -1;
}

void DataStatistics::ApplyDifficultyOptions(const DifficultyOptions& options) {
    // SetNormalWin adds this amount as it stands, so a win lowers the points only when successDp
    // is negative.
    DP_DOWN = options.successDp;
    DP_UP = options.failDp;
    DP_PROTECT = options.novice;
}

int DataStatistics::GetPlayDay() const {
    int now = Utils::GetUnixTime();
    engine::Debug::Log("========== GetPlayDay di " + std::to_string(now) + "___" +
                       std::to_string(dataSave.firstLoginTime));
    // Counts full spans of 24 hours, not calendar days: 90000 seconds give 1 and 172800 give 2.
    // The floor of 1 covers the first day and a clock set back before the first login.
    return std::max(1, (now - dataSave.firstLoginTime) / kDay);
}

bool DataStatistics::IsNewPlayer() const {
    auto since = engine::Clock::UnixSeconds() - engine::Clock::FromLocal(engine::DateTime{2019, 4, 25});
    return since < dataSave.firstLoginTime;
}

void DataStatistics::SetSignStreak() {
    DataStatisticsSave& d = dataSave;
    if (d.lastSignTimestamp == 0) d.lastSignTimestamp = todayTimestamp;
    int gap = todayTimestamp - d.lastSignTimestamp;
    // Only the very next day extends the streak. Signing in again on the same day has gap 0 and
    // changes neither streak; a longer gap starts this one at 1 and drops the sign-and-win streak
    // to 0.
    if (gap == kDay) {
        SaturatingIncrement(d.signStreak);
        if (d.signStreak == 3) d.recordSignStreak = true;
    } else if (gap > kDay) {
        d.signStreak = 1;
        d.signAndWinStreak = 0;
    }
    d.lastSignTimestamp = todayTimestamp;
    Save();
}

void DataStatistics::SetWinResult(bool isDaily) {
    dataSave.lastPlayRoundId = -1;
    // With no earlier win on record, today is filled in first, so that SetNormalWin takes its
    // same-day branch and counts this win.
    if (dataSave.lastPlayTimestamp == 0) dataSave.lastPlayTimestamp = todayTimestamp;
    if (isDaily)
        SetDailyWin();
    else
        SetNormalWin();
    Save();
}

// Counts days, not wins: a second daily win on the same day has gap 0 and leaves the streak alone.
// Wins on days 10, 11 and 12 give 1, 2 and 3 and set the record flag; after a missed day 13, a win
// on day 14 starts at 1 again, and the flag stays set.
void DataStatistics::SetDailyWin() {
    DataStatisticsSave& d = dataSave;
    int gap = todayTimestamp - d.signAndWinTimestamp;
    if (d.signAndWinTimestamp == 0) {
        d.signAndWinStreak = 1;
    } else if (gap == kDay) {
        SaturatingIncrement(d.signAndWinStreak);
        if (d.signAndWinStreak == 3) d.recordSignAndWinStreak = true;
    } else if (gap > kDay) {
        d.signAndWinStreak = 1;
    }
    d.signAndWinTimestamp = todayTimestamp;
}

void DataStatistics::SetNormalWin() {
    DataStatisticsSave& d = dataSave;
    SaturatingIncrement(d.winTimes);
    // The variant without a save, since SetWinResult stores the record afterwards.
    ShiftDifficultyPoint(DP_DOWN);
    if (todayTimestamp == d.lastPlayTimestamp) {
        SaturatingIncrement(d.winOneDay);
        // Testing for equality credits the day once: a count of 7 no longer raises the streak.
        if (d.winOneDay == 6) {
            SaturatingIncrement(d.win6TimesStreak);
            if (d.win6TimesStreak == 3) d.recordWin6TimesStreak3 = true;
            if (d.win6TimesStreak == 5) d.recordWin6TimesStreak5 = true;
        }
    } else {
        d.lastPlayTimestamp = todayTimestamp;
        // Judges the previous playing day by its count, so it has to come before the count is
        // reset: 5 or fewer break the streak, 6 or more keep it.
        if (d.winOneDay <= 5) d.win6TimesStreak = 0;
        d.winOneDay = 0;
    }
}
