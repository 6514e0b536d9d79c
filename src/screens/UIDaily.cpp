/*
 * Drives the daily challenge calendar. ShowMonthData draws a month: it notes the month in
 * DataDaily, has DailyMonth work out the cells, and passes the result to the medals, the cells and
 * finally Select, which fills the day panel. A cell's click comes back as a broadcast message, and
 * play, replay and unlock lead to PlayDay, which leaves the start of the game in
 * afterCloseCallback. The win animations hang their routines on afterShowCallback and then call
 * Show. Awake has to bind the parts before any of this; most uses of a part allow for it being
 * null.
 */
#include "screens/UIDaily.h"

#include <algorithm>
#include <cctype>

#include "data/DataDaily.h"
#include "data/DataStatistics.h"
#include "data/GameSetting.h"
#include "data/NtpClient.h"
#include "engine/Debug.h"
#include "engine/Template.h"
#include "engine/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "kit/AdSdk.h"
#include "screens/DailyMonth.h"
#include "screens/GameActions.h"
#include "screens/OptionalParts.h"
#include "screens/UIConstantString.h"
#include "screens/UIDaily30GetCrown.h"
#include "screens/UIDaily30GetMedal.h"
#include "screens/UIDailyInfo.h"
#include "screens/UIDate.h"
#include "services/MessageDefine.h"
#include "services/UmengEvent.h"
#include "services/Utils.h"
#include "table/SolvableData.h"

namespace {

constexpr const char* kOwner = "UIDaily";
// Said when the day's deal cannot be read from the daily deals.
constexpr const char* kDealMissing = "this daily challenge can't be loaded.";
constexpr float kCrownOverlaySeconds = 3;
constexpr float kCrownSettleSeconds = 1;
constexpr float kMedalOverlaySeconds = 2.5f;
constexpr std::array<int, 2> kMedalDays{10, 20};  // the third medal needs every day of the month

constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

std::string Localized(const std::string& key) {
    return VantorGame::Utils::GetLocalizationValue(key);
}

std::string StateText(bool solved) {
    return solved ? "<color=#17b146>" + Localized(UIConstantString::DAILY_SOLVED) + "</color>"
                  : "<color=#ff001e>" + Localized(UIConstantString::DAILY_UNSOLVED) + "</color>";
}

// The days medal `index` needs in a month of `days` days.
int MedalNeeds(int index, int days) {
    // In a 30-day month, indexes 0, 1 and 2 give 10, 20 and 30; in February the last one gives 28
    // or 29.
    return index < int(kMedalDays.size()) ? kMedalDays[size_t(index)] : days;
}

// The month before `date`'s.
std::pair<int, int> MonthBefore(const engine::DateTime& date) {
    // January steps back into the year before: January 2024 gives {2023, 12}, March 2024 gives
    // {2024, 2}.
    return date.month == 1 ? std::pair{date.year - 1, 12} : std::pair{date.year, date.month - 1};
}

void LogSkipped(const std::string& what, const std::vector<int>& days, int year, int month) {
    // The days go into one warning, joined like "30, 31"; an empty list writes none.
    if (days.empty()) return;
    std::string list;
    for (int day : days) list += (list.empty() ? "" : ", ") + std::to_string(day);
    engine::Debug::LogWarning("ShowMonthData " + DataDaily::GetKeyName(year, month) + ": scores of days " +
                              list + " " + what + " are not shown");
}

}  // namespace

void UIDaily::Awake() {
    UIDialog::Awake();
    engine::GameObject& root = gameObject();
    using engine::Bind;
    using engine::BindObject;
    dateObjParent = BindObject(root, "Panel/Grid", kOwner);
    uiTitle = Bind<engine::Label>(root, "Panel/Header/Title", kOwner);
    uiPageButtonPrv = Bind<engine::Button>(root, "Panel/Header/Prev", kOwner);
    uiPageButtonNext = Bind<engine::Button>(root, "Panel/Header/Next", kOwner);
    uiInfoButton = Bind<engine::Button>(root, "Panel/Header/Info", kOwner);
    uiCloseButton = Bind<engine::Button>(root, "Panel/Header/Close", kOwner);
    uiAllWinTimes = Bind<engine::Label>(root, "Panel/Summary/AllTime", kOwner);
    uiLeaderButton = Bind<engine::Button>(root, "Panel/Summary/Leader", kOwner);
    uiProgress = BindObject(root, "Panel/Progress/Track/Fill", kOwner);
    uiTotalDays = Bind<engine::Label>(root, "Panel/Progress/Medal2/Days", kOwner);
    uiDayTitle = Bind<engine::Label>(root, "Panel/Day/Title", kOwner);
    uiDayState = Bind<engine::Label>(root, "Panel/Day/State", kOwner);
    uiPlayButton = Bind<engine::Button>(root, "Panel/Play", kOwner);
    uiUnlockPlayButton = Bind<engine::Button>(root, "Panel/Unlock", kOwner);
    uiReplayButton = Bind<engine::Button>(root, "Panel/Replay", kOwner);
    uiCheckToggle = Bind<engine::Toggle>(root, "Panel/Reminder/Toggle", kOwner);
    uiDailyInfo = Bind<UIDailyInfo>(root, "Info", kOwner);
    uiGetCrown = Bind<UIDaily30GetCrown>(root, "GetCrown", kOwner);
    uiGetMedal = Bind<UIDaily30GetMedal>(root, "GetMedal", kOwner);
    const char* states[] = {"Unsolved", "Crown", "Platinum"};
    for (size_t i = 0; i < uiDayStateIcon.size(); ++i)
        uiDayStateIcon[i] = BindObject(root, std::string("Panel/Day/Icon/") + states[i], kOwner);
    BindMedals(root);

    auto onClick = [](engine::Button* button, std::function<void()> handler) {
        if (button) button->onClick.AddListener(std::move(handler));
    };
    onClick(uiPageButtonNext, [this] { OnNextBtn(); });
    onClick(uiPageButtonPrv, [this] { OnPrvBtn(); });
    onClick(uiPlayButton, [this] { OnPlayBtn(); });
    onClick(uiReplayButton, [this] { OnPlayBtn(); });
    onClick(uiUnlockPlayButton, [this] { OnUnlockPlayBtn(); });
    onClick(uiCloseButton, [this] { OnCloseBtn(); });
    onClick(uiInfoButton, [this] { OnInfoBtn(); });
    onClick(uiLeaderButton, [this] {
        HideMedalTips();
        if (uiScoreboard) uiScoreboard->Show(true);
    });
    if (uiCheckToggle) {
        // Set silently and before the listener is added, so filling in the stored reminder does
        // not run OnNotifyChange.
        uiCheckToggle->SetIsOnWithoutNotify(GameSetting::Instance()->notify == 1);
        uiCheckToggle->onValueChanged.AddListener([this](bool isOn) { OnNotifyChange(isOn); });
    }
    CreateCalendar();
    AddListener<UIDate*>(MessageDefine::ON_DAILY_ITEM_CLICK, [this](UIDate* date) { OnDateClick(date); });
}

void UIDaily::BindMedals(engine::GameObject& root) {
    const char* tops[] = {"Bronze", "Silver", "Gold"};
    // One index runs through all the medal arrays, 0 bronze, 1 silver and 2 gold, and MedalNeeds
    // expects the same order. The click handler copies the index, because the loop variable is
    // gone by the time of a click.
    for (size_t i = 0; i < uiMedalBarIcon.size(); ++i) {
        const std::string medal = "Panel/Progress/Medal" + std::to_string(i);
        uiMedalBarIcon[i] = engine::BindObject(root, medal + "/On", kOwner);
        uiMedalTopIcon[i] = engine::BindObject(root, std::string("Panel/Summary/Medal/") + tops[i], kOwner);
        const std::string tip = "Panel/Tips/Tip" + std::to_string(i);
        uiMedalTipBox[i] = engine::BindObject(root, tip, kOwner);
        uiMedalTipBoxStatus[i] = engine::Bind<engine::Label>(root, tip + "/Status", kOwner);
        uiMedalTipBoxProgress[i] = engine::Bind<engine::Label>(root, tip + "/Progress", kOwner);
        if (auto* button = engine::Bind<engine::Button>(root, medal, kOwner))
            button->onClick.AddListener([this, i] { OnMedalTipClick(int(i)); });
    }
}

void UIDaily::CreateCalendar() {
    if (!dateObjParent) return;
    // Built row by row, because ApplyCells pairs dateList[i] with shown.cells[i]. With steps of 80
    // and -70, the cell in row 1, column 2 stands at (160, -70).
    for (int r = 0; r < DailyMonth::kRows; ++r)
        for (int c = 0; c < DailyMonth::kColumns; ++c)
            if (UIDate* cell =
                    UIDate::Create(dateObjParent, {float(kCellStepX * c), float(kCellStepY * r), 0}))
                dateList.push_back(cell);
    if (dateList.size() != size_t(DailyMonth::kCells))
        engine::Debug::LogError("UIDaily: the calendar has " + std::to_string(dateList.size()) +
                                " of 42 cells");
}

void UIDaily::OnDisable() {
    // A routine stopped by closing the screen leaves no animation running.
    playingWinAni_ = false;
}

void UIDaily::BeforeShow() {
    // An animation stopped halfway by closing the screen can leave its overlay up, so both are
    // taken down before the screen appears again.
    if (uiGetCrown) uiGetCrown->Show(false);
    if (uiGetMedal) uiGetMedal->Show(false, 0);
    DataDaily& daily = *DataDaily::Instance();
    const engine::DateTime now = NtpClient::Instance()->now;
    const auto before = MonthBefore(now);
    // The month shown last is kept only while it is the current one or the one before. With now in
    // March, a stored February of that year stays, while a stored January, or a year or month of
    // 0, gives way to March through OnNextBtn.
    const bool reachable = (daily.showingYear == now.year && daily.showingMonth == now.month) ||
                           (daily.showingYear == before.first && daily.showingMonth == before.second);
    if (daily.showingYear != 0 && daily.showingMonth != 0 && reachable)
        ShowMonthData(daily.showingYear, daily.showingMonth);
    else
        OnNextBtn();
    DataStatistics& statistics = *DataStatistics::Instance();
    if (statistics.IsNewPlayer()) statistics.SetSignStreak();
}

void UIDaily::OnNextBtn() {
    const engine::DateTime now = NtpClient::Instance()->now;
    ShowMonthData(now.year, now.month);
}

void UIDaily::OnPrvBtn() {
    // Counted from now and not from the month on show, so a second call cannot go further back.
    const auto [year, month] = MonthBefore(NtpClient::Instance()->now);
    ShowMonthData(year, month);
}

bool UIDaily::ShowsNowMonth() const {
    const DataDaily& daily = *DataDaily::Instance();
    const engine::DateTime now = NtpClient::Instance()->now;
    return daily.showingYear == now.year && daily.showingMonth == now.month;
}

void UIDaily::ShowMonthData(int year, int month) {
    HideMedalTips();
    DataDaily& daily = *DataDaily::Instance();
    // Noted first, because ShowsNowMonth and, with no cell to pick, Select read the month from the
    // store. Of the two arrows only the one leading to the other month is then active.
    daily.showingYear = year;
    daily.showingMonth = month;
    const bool nowMonth = ShowsNowMonth();
    SetActive(uiPageButtonNext, !nowMonth);
    SetActive(uiPageButtonPrv, nowMonth);
    SetText(uiTitle, MonthName(month));

    // The months on offer follow NtpClient's now, but the current day handed to DailyMonth, like
    // the one SetSelectedData compares with, comes from engine::Clock.
    const DailyMonth shown = DailyMonth::Make(year, month, engine::Clock::Now(),
                                              [&](int day) { return daily.GetScore(year, month, day); });
    SetText(uiTotalDays, std::to_string(shown.days));
    ShowMedals(shown.complete, shown.days);
    SetText(uiAllWinTimes, UppercaseFirst(Localized("all time") + " " + std::to_string(daily.allTimeCrown)));
    engine::Debug::Log("ShowMonthData year = " + std::to_string(year) + ", month = " + std::to_string(month));
    engine::Debug::Log("todayIndex = " + std::to_string(shown.first + shown.days - 1) +
                       ", days = " + std::to_string(shown.days));
    LogSkipped("past the month's end", shown.pastEnd, year, month);
    LogSkipped("after today", shown.afterToday, year, month);
    ApplyCells(shown);
}

void UIDaily::ApplyCells(const DailyMonth& shown) {
    for (size_t i = 0; i < dateList.size(); ++i) {
        UIDate& cell = *dateList[i];
        const DailyMonth::Cell& c = shown.cells[i];
        cell.Show(true);
        // Day 0 marks a cell that holds no day of this month, so it gets no date, crown or badge.
        if (c.day == 0) {
            cell.SetInvisiable();
            continue;
        }
        cell.Set(shown.year, shown.month, c.day, c.crown, c.platinum, false, c.before);
        cell.SetClickable(c.clickable);
        cell.ShowNewTip(c.isNew);
    }
    // The selected index is negative when no day can be picked, and it can lie past the end if
    // some cells could not be created. Either way Select gets null and clears the day panel.
    const bool inCalendar = shown.selected >= 0 && size_t(shown.selected) < dateList.size();
    Select(inCalendar ? dateList[size_t(shown.selected)] : nullptr);
}

void UIDaily::ShowMedals(int complete, int days) {
    for (size_t i = 0; i < uiMedalBarIcon.size(); ++i)
        SetActive(uiMedalBarIcon[i], days > 0 && complete >= MedalNeeds(int(i), days));
    for (engine::GameObject* medal : uiMedalTopIcon) SetActive(medal, false);
    // The bar lights every medal reached, but the summary shows just the highest, so this loop
    // runs down from gold and stops at the first hit. With 21 solved days of 30, the bar lights
    // medals 0 and 1 and the summary shows silver.
    for (int i = int(uiMedalTopIcon.size()) - 1; i >= 0; --i)
        if (days > 0 && complete >= MedalNeeds(i, days)) {
            SetActive(uiMedalTopIcon[size_t(i)], true);
            break;
        }
    if (uiProgress) {
        // The fill takes the solved share of the track: 15 of 30 days give 0.5 * 454 = 227. A
        // month of 0 days gives an empty bar instead of a division by zero.
        const float part = days > 0 ? std::min(1.0f, float(complete) / float(days)) : 0;
        uiProgress->transform().SetSizeDelta({part * kProgressWidth, kProgressHeight});
    }
    PlaceBarMedals(days);
}

// Each bar medal stands where the fill reaches the days it needs.
void UIDaily::PlaceBarMedals(int days) {
    if (days <= 0) return;
    for (size_t i = 0; i < uiMedalBarIcon.size(); ++i) {
        // The stored icon is just the "On" child that lights up; its parent is the whole medal,
        // which has to move.
        engine::GameObject* medal = uiMedalBarIcon[i] ? uiMedalBarIcon[i]->parent() : nullptr;
        if (!medal) continue;
        engine::Vector2 at = medal->transform().anchoredPosition();
        // Taking off half the width measures x from the middle of the track. In a 30-day month
        // medal 0 lands at 454 * 10 / 30 - 227, about -75.7, and medal 2 at 227, the right end.
        // The medal's y is kept.
        at.x = float(kProgressWidth) * float(MedalNeeds(int(i), days)) / float(days) - kProgressWidth / 2.0f;
        medal->transform().SetAnchoredPosition(at);
    }
}

void UIDaily::Select(UIDate* cell) {
    // The old cell is unmarked before the new one is marked, so a redraw that picks the same cell
    // again leaves it selected.
    if (selectedDate) selectedDate->SetSelected(false);
    selectedDate = cell;
    ShowDayStateIcon(cell);
    if (!cell) {
        // No day of this month can be picked yet.
        SetText(uiDayTitle, MonthName(DataDaily::Instance()->showingMonth));
        SetText(uiDayState, "");
        ShowDayButtons(false, false, false);
        return;
    }
    cell->SetSelected(true);
    StartCoroutine(SetSelectedData(cell->year, cell->month, cell->day));
}

void UIDaily::ShowDayStateIcon(const UIDate* cell) {
    // The index follows the order bound in Awake: 0 unsolved, 1 crown, 2 platinum. No cell at all
    // counts as unsolved.
    const size_t shown = !cell ? 0 : cell->IsShowCrown() ? 1 : cell->IsShowPlatinumCrown() ? 2 : 0;
    for (size_t i = 0; i < uiDayStateIcon.size(); ++i) SetActive(uiDayStateIcon[i], i == shown);
}

void UIDaily::ShowDayButtons(bool play, bool unlock, bool replay) {
    SetActive(uiPlayButton, play);
    SetActive(uiUnlockPlayButton, unlock);
    SetActive(uiReplayButton, replay);
}

engine::Routine UIDaily::SetSelectedData(int year, int month, int day) {
    const int score = DataDaily::Instance()->GetScore(year, month, day);
    SetText(uiDayTitle, MonthName(month) + " " + std::to_string(day));
    // The title changes at once, the state text and the buttons a frame later; until then they
    // still show what was there before.
    co_await engine::Wait::Frame();
    const bool today = engine::Clock::Now().Date() == engine::DateTime{year, month, day};
    SetText(uiDayState, StateText(score > 0));
    // Exactly one of the three is true: a score of 0 gives play for today and unlock for another
    // day, and a score of 500 gives replay whatever the date.
    ShowDayButtons(score <= 0 && today, score <= 0 && !today, score > 0);
}

void UIDaily::OnDateClick(UIDate* date) {
    // A hidden copy of the screen lets the message pass.
    if (!gameObject().activeInHierarchy()) return;
    HideMedalTips();
    // Each copy of the screen hears every cell; it answers its own.
    if (!date || !date->clickable || date->gameObject().parent() != dateObjParent) return;
    Select(date);
}

void UIDaily::OnPlayBtn() {
    if (selectedDate) PlayDay(selectedDate->Date());
}

void UIDaily::PlayDay(const engine::DateTime& date) {
    GameActions* game = GameActions::current;
    if (!game) return;
    // Checked before closing, so a day without a deal leaves the player on this screen with a
    // message and not on a table with no game.
    if (!SolvableData::Instance()->GetDailyRound(date.DayOfYear())) {
        engine::Debug::LogError("UIDaily: no daily deal for " + date.ToShortDate() + "; nothing is dealt");
        game->ShowMessageBox(kDealMissing, false);
        return;
    }
    // The lambda may run only after the screen has closed, so it looks up GameActions::current
    // again instead of keeping the pointer from above.
    auto start = [date] {
        if (GameActions* current = GameActions::current) {
            current->ShowTable(true);
            current->StartDailyGame(date);
        }
    };
    if (!IsShow()) {
        // The screen went while a video played (the window turned): the game starts at once.
        start();
        return;
    }
    // Has to be in place before Close, since the closing is what leads to it.
    afterCloseCallback = start;
    Close(true);
}

void UIDaily::OnUnlockPlayBtn() {
    UmengEvent::Instance()->UmengOnEvent("game_daily_not_today");
    if (!selectedDate) return;
    VantorSDK::AdSdk& ads = *VantorSDK::AdSdk::Instance();
    // With no video to watch, the day is played all the same.
    if (!ads.canWatchVideo()) {
        engine::Debug::Log("kelvry: no rewardedVideo!");
        OnPlayBtn();
        return;
    }
    // The screen can be gone or showing another day when the video ends. The weak reference then
    // yields null for a destroyed screen, and the copied date keeps the day that was asked for. A
    // screen that is merely hidden still reaches PlayDay, which starts the game directly.
    ads.ShowRewardedVideo([self = engine::WeakRef<UIDaily>(this), date = selectedDate->Date()] {
        if (UIDaily* screen = self.get()) screen->PlayDay(date);
    });
}

void UIDaily::OnCloseBtn() {
    // Closing through PlayDay does not touch this flag.
    if (GameActions::current) GameActions::current->SetFromDailyNotice(false);
    Close(true);
}

void UIDaily::OnInfoBtn() {
    HideMedalTips();
    if (uiDailyInfo) uiDailyInfo->Show(true);
}

void UIDaily::OnNotifyChange(bool isOn) {
    HideMedalTips();
    GameSetting& settings = *GameSetting::Instance();
    // A value equal to the stored one is dropped, so nothing is saved or reported twice. Any
    // stored number other than 1 counts as off.
    if ((settings.notify == 1) == isOn) return;
    settings.notify = isOn ? 1 : 0;
    settings.Save();
    UmengEvent::Instance()->UmengOnEvent(isOn ? "notification_on" : "notification_off");
}

void UIDaily::OnMedalTipClick(int index) {
    const DataDaily& daily = *DataDaily::Instance();
    const int year = daily.showingYear, month = daily.showingMonth;
    // Counted afresh from the month on show, by the same rule as the bar, so no count has to be
    // kept between drawing and click.
    const DailyMonth shown = DailyMonth::Make(year, month, engine::Clock::Now(), [year, month](int day) {
        return DataDaily::Instance()->GetScore(year, month, day);
    });
    StartCoroutine(DoSetMedalTipInfo(index, shown.complete, MedalNeeds(index, shown.days)));
}

engine::Routine UIDaily::DoSetMedalTipInfo(int index, int complete, int total) {
    HideMedalTips();
    SetActive(uiMedalTipBox[size_t(index)], true);
    co_await engine::Wait::Frame();
    SetText(uiMedalTipBoxStatus[size_t(index)], StateText(complete >= total));
    // The count is capped at the goal: 14 solved days read "10 / 10" for medal 0 and "14 / 20" for
    // medal 1.
    SetText(uiMedalTipBoxProgress[size_t(index)],
            std::to_string(std::min(complete, total)) + " / " + std::to_string(total));
}

void UIDaily::HideMedalTips() {
    for (engine::GameObject* tip : uiMedalTipBox) SetActive(tip, false);
}

void UIDaily::ShowUIDailyWinCrownAni(const engine::DateTime& dt, bool topScore, Callback callback) {
    afterCloseCallback = std::move(callback);
    afterShowCallback = [this, dt, topScore] { StartCoroutine(DoShowUIDailyWinCrownAni(dt, topScore)); };
    // Raised here and not just in the routine, so IsPlayingWinAni already holds while the screen
    // is still opening. Both callbacks must be set before Show.
    playingWinAni_ = true;
    Show(true);
}

engine::Routine UIDaily::DoShowUIDailyWinCrownAni(engine::DateTime dt, bool topScore) {
    playingWinAni_ = true;
    engine::Debug::Log("DoShowUIDailyWinCrownAni DateTime = " + dt.ToShortDate());
    // Searched again after the wait rather than kept, because the player may have turned to the
    // other month, which gives the cells new dates.
    auto cellOf = [this, dt]() -> UIDate* {
        for (UIDate* cell : dateList)
            if (cell->Equal(dt)) return cell;
        return nullptr;
    };
    // The calendar may already show the new crown, so it is hidden until the overlay has gone.
    if (UIDate* cell = cellOf()) cell->HideCrowns();
    if (uiGetCrown) uiGetCrown->Show(true);
    co_await engine::Wait::Seconds(kCrownOverlaySeconds);
    if (uiGetCrown) uiGetCrown->Show(false);
    const DataDaily& daily = *DataDaily::Instance();
    if (UIDate* cell = cellOf(); cell && daily.showingYear == dt.year && daily.showingMonth == dt.month) {
        if (topScore)
            cell->ShowPlatinumCrown(true, true);
        else
            cell->ShowCrown(true, true);
    }
    co_await engine::Wait::Seconds(kCrownSettleSeconds);
    // The full redraw takes whichever month is on show by now and brings the medals, totals and
    // selection in line with the store.
    ShowMonthData(daily.showingYear, daily.showingMonth);
    playingWinAni_ = false;
}

void UIDaily::ShowUIDailyWinMedalAni(int days, Callback callback) {
    afterCloseCallback = std::move(callback);
    // Any count other than 10 or 20 is taken as the full month, whose length varies, so 28, 30 and
    // 31 all give medal 2.
    const int medal = days == kMedalDays[0] ? 0 : days == kMedalDays[1] ? 1 : 2;
    afterShowCallback = [this, medal] { StartCoroutine(DoShowUIDailyWinMedalAni(medal)); };
    playingWinAni_ = true;
    Show(true);
}

engine::Routine UIDaily::DoShowUIDailyWinMedalAni(int medal) {
    playingWinAni_ = true;
    const DataDaily& daily = *DataDaily::Instance();
    // Drawn before the overlay comes up, so the bar and the medals behind it are up to date.
    ShowMonthData(daily.showingYear, daily.showingMonth);
    if (uiGetMedal) uiGetMedal->Show(true, medal);
    co_await engine::Wait::Seconds(kMedalOverlaySeconds);
    if (uiGetMedal) uiGetMedal->Show(false, medal);
    playingWinAni_ = false;
}

std::string UIDaily::UppercaseFirst(const std::string& s) {
    if (s.empty()) return {};
    std::string out = s;
    // The cast matters: std::toupper is undefined for negative values, which a plain char holding
    // a byte of UTF-8 text can have.
    out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string UIDaily::MonthName(int month) {
    // Month 0, which the store can hold before a month has been shown, gives an empty name instead
    // of an index outside the table.
    if (month < 1 || month > 12) return {};
    return Localized(kMonthNames[size_t(month - 1)]);
}
