/*
 * Shows today's scores and those of a seven-day window on two tabs, with a bar that ticks the
 * scored days and marks the best. Awake binds the parts and builds the rows with dashes in them;
 * Start and AfterShow run Refresh, which asks ScoreStats again and writes into those rows. Update
 * watches a held button to show and hide today's tip. A new game is left in afterCloseCallback and
 * starts once the screen has closed.
 */
#include "screens/UIDaily2.h"

#include <algorithm>
#include <string>

#include "data/ScoreStats.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "screens/GameActions.h"
#include "screens/ItemLists.h"
#include "screens/OptionalParts.h"
#include "screens/UIDaily2Item.h"
#include "services/Utils.h"

namespace {

constexpr const char* kOwner = "UIDaily2";

std::vector<UIDaily2Item*> MakeRows(const std::vector<engine::GameObject*>& holders) {
    std::vector<UIDaily2Item*> rows;
    for (engine::GameObject* holder : holders)
        if (auto* row = MakeItem<UIDaily2Item>(holder, UIDaily2Item::kTemplate)) {
            // The dashes remain in rows that no score reaches.
            row->Set("--", "--", false);
            // Numbered from the rows made so far, before this one is added, so the first gets 1
            // and a holder that yields no row uses up no number.
            row->SetIndex(int(rows.size()) + 1);
            rows.push_back(row);
        }
    return rows;
}

void SetOn(engine::Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

void UIDaily2::Awake() {
    UIDialog::Awake();
    engine::GameObject& root = gameObject();
    using engine::Bind;
    using engine::BindObject;
    uiScoreBtn = Bind<engine::Button>(root, "Panel/SevenDay", kOwner);
    uiNewGameBtn = Bind<engine::Button>(root, "Panel/NewGame", kOwner);
    uiConfirmBtn = Bind<engine::Button>(root, "Panel/Confirm", kOwner);
    uiTabToggle = {Bind<engine::Toggle>(root, "Panel/Tabs/Today", kOwner),
                   Bind<engine::Toggle>(root, "Panel/Tabs/Days7", kOwner)};
    todayGo = BindObject(root, "Panel/Today", kOwner);
    day7Go = BindObject(root, "Panel/Days7", kOwner);
    todayList = ChildrenOf(BindObject(root, "Panel/Today/Rows", kOwner));
    day7List = ChildrenOf(BindObject(root, "Panel/Days7/Rows", kOwner));
    uiDay7Bar = BindObject(root, "Panel/Bar", kOwner);
    uiCrown01 = Bind<engine::Toggle>(root, "Panel/Bar/Crown01", kOwner);
    uiCrown03 = Bind<engine::Toggle>(root, "Panel/Bar/Crown03", kOwner);
    uiCrown07 = Bind<engine::Toggle>(root, "Panel/Bar/Crown07", kOwner);
    for (size_t i = 0; i < kWindowDays; ++i) {
        const std::string day = "Panel/Bar/Day" + std::to_string(i);
        uiDay7Toggle[i] = Bind<engine::Toggle>(root, day, kOwner);
        uiDay7Record[i] = BindObject(root, "Panel/Bar/Best" + std::to_string(i), kOwner);
    }
    uiTipBGGo = BindObject(root, "Panel/TodayBest", kOwner);
    uiTodayTipGo = BindObject(root, "Panel/TodayTip", kOwner);
    uiTodayTipDate = Bind<engine::Label>(root, "Panel/TodayTip/Date", kOwner);
    uiTodayTipScore = Bind<engine::Label>(root, "Panel/TodayTip/Score", kOwner);
    uiTodayTipTime = Bind<engine::Label>(root, "Panel/TodayTip/Time", kOwner);
    uiTodayTipMoves = Bind<engine::Label>(root, "Panel/TodayTip/Moves", kOwner);

    for (engine::Toggle* tab : uiTabToggle)
        if (tab) tab->onValueChanged.AddListener([this](bool) { OnToggleChange(); });
    if (uiConfirmBtn) uiConfirmBtn->onClick.AddListener([this] { Close(true); });
    if (uiNewGameBtn) uiNewGameBtn->onClick.AddListener([this] { OnNewGameBtn(); });
    if (uiScoreBtn)
        uiScoreBtn->onClick.AddListener([this] {
            // Read at the click and not in Awake, so the other screen can be handed over later.
            if (uiSevenDay) uiSevenDay->Show(true);
        });
    todayItemList = MakeRows(todayList);
    day7ItemList = MakeRows(day7List);
    for (engine::Toggle* crown : {uiCrown01, uiCrown03, uiCrown07}) SetOn(crown, false);
}

void UIDaily2::Start() {
    Refresh();
    if (uiTabToggle[0]) uiTabToggle[0]->SetIsOn(true);
    // Called directly as well, so the panels are right even if the first tab was already on and
    // reports no change.
    OnToggleChange();
}

void UIDaily2::AfterShow() {
    Refresh();
    // Hides a tip that was still open when the screen was last closed.
    if (uiTodayTipGo) uiTodayTipGo->SetActive(false);
}

void UIDaily2::Update() {
    engine::Button* held = uiTipBGGo ? uiTipBGGo->GetComponent<engine::Button>() : nullptr;
    const bool pressed = held && held->pressed();
    // The button is polled every frame, and comparing with tipPressed_ makes the handler run once
    // on press and once on release. A missing button counts as released.
    if (pressed != tipPressed_) OnTipBGPress(uiTipBGGo, pressed);
}

void UIDaily2::Refresh() {
    ShowTodayList();
    Show7DayList();
    Show7DayBar();
    ShowTodayTip();
}

void UIDaily2::ShowTodayList() {
    const std::vector<ScoreData> top = ScoreStats::Instance()->GetTodayTopScore();
    engine::Debug::Log("todayTopList.Count = " + std::to_string(top.size()) +
                       ", todayList.Count = " + std::to_string(todayItemList.size()));
    // Stops at the shorter of the two lists: 3 scores for 10 rows fill rows 0 to 2 and leave the
    // others untouched.
    for (size_t i = 0; i < top.size() && i < todayItemList.size(); ++i)
        todayItemList[i]->Set(top[i].date, std::to_string(top[i].score), i == 0);
}

void UIDaily2::Show7DayList() {
    const std::vector<ScoreData> top = ScoreStats::Instance()->Get7DaysTopScore();
    // A score of 0 ends the list, so 900, 400, 0 fills two rows.
    for (size_t i = 0; i < top.size() && i < day7ItemList.size() && top[i].score != 0; ++i)
        day7ItemList[i]->Set(top[i].date, std::to_string(top[i].score), i == 0);
}

void UIDaily2::Show7DayBar() {
    // Each day is reset first, because an earlier refresh hid the tick of the best day, and the
    // best may have moved since.
    for (size_t i = 0; i < kWindowDays; ++i) {
        SetOn(uiDay7Toggle[i], false);
        if (uiDay7Toggle[i]) uiDay7Toggle[i]->gameObject().SetActive(true);
        if (uiDay7Record[i]) uiDay7Record[i]->SetActive(false);
    }
    const std::vector<ScoreData>& days = ScoreStats::Instance()->Get7DaysStatus();
    int best = -1;
    for (size_t i = 0; i < days.size() && i < kWindowDays; ++i) {
        const bool scored = days[i].score > 0;
        // The crowns stand at days 1, 3 and 7 of the window, hence indexes 0, 2 and 6, and each
        // follows the score of its own day alone.
        if (i == 0) SetOn(uiCrown01, scored);
        if (i == 2) SetOn(uiCrown03, scored);
        if (i == 6) SetOn(uiCrown07, scored);
        SetOn(uiDay7Toggle[i], scored);
        // The strict comparison keeps the earlier of two equal days: 300, 500, 500 gives index 1.
        // With no scored day best stays -1 and no marker is shown.
        if (scored && (best < 0 || days[i].score > days[size_t(best)].score)) best = int(i);
    }
    if (best < 0) return;
    // The best day shows its marker in place of its tick.
    if (engine::Toggle* toggle = uiDay7Toggle[size_t(best)]) toggle->gameObject().SetActive(false);
    if (uiDay7Record[size_t(best)]) uiDay7Record[size_t(best)]->SetActive(true);
}

void UIDaily2::ShowTodayTip() {
    const engine::DateTime now = engine::Clock::Now();
    SetText(uiTodayTipDate,
            std::to_string(now.year) + "-" + std::to_string(now.month) + "-" + std::to_string(now.day));
    SetText(uiTodayTipScore, "--");
    SetText(uiTodayTipTime, "--");
    SetText(uiTodayTipMoves, "--");
    const std::vector<ScoreData> top = ScoreStats::Instance()->GetTodayTopScore();
    // Leaves the dashes in place and keeps the code below from reading an empty list.
    if (top.empty()) return;
    // Score and moves come from the first entry, but the time is the shortest of all entries and
    // may belong to another game. Entries with score 900, time 200 and score 700, time 150 show
    // 900 with the time of 150.
    const auto fastest = std::min_element(
        top.begin(), top.end(), [](const ScoreData& a, const ScoreData& b) { return a.time < b.time; });
    SetText(uiTodayTipScore, std::to_string(top.front().score));
    SetText(uiTodayTipTime, VantorGame::Utils::FormatTime(fastest->time));
    SetText(uiTodayTipMoves, std::to_string(top.front().moves));
}

void UIDaily2::OnToggleChange() {
    // Reads both toggles instead of the reported value, since either tab's change leads here. A
    // missing toggle hides its panel.
    if (todayGo) todayGo->SetActive(uiTabToggle[0] && uiTabToggle[0]->isOn());
    if (day7Go) day7Go->SetActive(uiTabToggle[1] && uiTabToggle[1]->isOn());
}

void UIDaily2::OnNewGameBtn() {
    // Set before Close, and GameActions::current is looked up only when the callback runs, as it
    // may have changed by then.
    afterCloseCallback = [] {
        if (GameActions* game = GameActions::current) {
            game->ShowTable(true);
            game->StartNewGame();
        }
    };
    Close(true);
}

void UIDaily2::OnTipBGPress(engine::GameObject*, bool state) {
    // Remembered so that Update stays quiet until the button changes again.
    tipPressed_ = state;
    if (uiTodayTipGo) uiTodayTipGo->SetActive(state);
}
