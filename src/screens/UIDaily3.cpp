/*
 * Builds the seven-day screen in Awake, putting a day item or a history row into each holder, and
 * fills both from ScoreStats in AfterShow. One index stands for the same day in the score window,
 * the day items and the history rows. The crown animation marks one item done and then runs
 * AfterShow itself, so the history shows the new win too.
 */
#include "screens/UIDaily3.h"

#include <string>

#include "data/ScoreStats.h"
#include "engine/Template.h"
#include "engine/TemplateProperties.h"
#include "engine/ui/Button.h"
#include "screens/ItemLists.h"
#include "screens/OptionalParts.h"
#include "screens/UIDaily3HistoryItem.h"
#include "screens/UIDaily3Item.h"

namespace {

constexpr const char* kOwner = "UIDaily3";
constexpr float kCrownDelaySeconds = 0.5f;
constexpr float kCrownSeconds = 1;

}  // namespace

void UIDaily3::Configure(const engine::TemplateProperties& properties) {
    UIDialog::Configure(properties);
    // The current value is passed as the fallback. Awake reads the flag, so it has to be set by
    // then.
    showTabBtn = properties.GetBool("showTabBtn", showTabBtn);
}

void UIDaily3::Awake() {
    UIDialog::Awake();
    engine::GameObject& root = gameObject();
    using engine::Bind;
    uiConfirmBtn = Bind<engine::Button>(root, "Panel/Confirm", kOwner);
    uiTab1ContentGo = engine::BindObject(root, "Panel/Tab1", kOwner);
    uiTab2ContentGo = engine::BindObject(root, "Panel/Tab2", kOwner);
    uiGetCrownGo = engine::BindObject(root, "GetCrown", kOwner);
    // Without tabs these four pointers stay null, and the null tests below then add no tab
    // listeners.
    if (showTabBtn) {
        uiTab1SelectedBtn = Bind<engine::Button>(root, "Panel/Tabs/Tab1Selected", kOwner);
        uiTab2SelectedBtn = Bind<engine::Button>(root, "Panel/Tabs/Tab2Selected", kOwner);
        uiTab1SelectBtn = Bind<engine::Button>(root, "Panel/Tabs/Tab1Select", kOwner);
        uiTab2SelectBtn = Bind<engine::Button>(root, "Panel/Tabs/Tab2Select", kOwner);
    }
    if (uiTab1SelectBtn) uiTab1SelectBtn->onClick.AddListener([this] { SelectTab(1); });
    if (uiTab2SelectBtn) uiTab2SelectBtn->onClick.AddListener([this] { SelectTab(2); });
    if (uiConfirmBtn) uiConfirmBtn->onClick.AddListener([this] { Close(true); });

    uiDailyItemGoList = ChildrenOf(engine::BindObject(root, "Panel/Tab1/Items", kOwner));
    uiDailyHistoryItemGoList = ChildrenOf(engine::BindObject(root, "Panel/Tab2/Rows", kOwner));
    for (size_t i = 0; i < uiDailyItemGoList.size(); ++i)
        if (auto* item = MakeItem<UIDaily3Item>(uiDailyItemGoList[i], UIDaily3Item::kTemplate)) {
            item->SetDay(int(i) + 1);
            item->SetDone(false);
            dailyItemList.push_back(item);
        }
    for (size_t i = 0; i < uiDailyHistoryItemGoList.size(); ++i)
        if (auto* row =
                MakeItem<UIDaily3HistoryItem>(uiDailyHistoryItemGoList[i], UIDaily3HistoryItem::kTemplate)) {
            row->SetIndex(int(i) + 1);
            row->Set("--", "--", false);
            // Counted from 0, the odd rows get the background: the rows numbered 2, 4 and 6.
            row->ShowBackground(i % 2 == 1);
            dailyHistoryItemList.push_back(row);
        }
}

void UIDaily3::Start() {
    if (showTabBtn) {
        SelectTab(1);
        return;
    }
    SetActive(uiTab1ContentGo, true);
    SetActive(uiTab2ContentGo, true);
}

// Each tab has two buttons that take turns: with tab 1 open, Tab1Selected and Tab2Select are
// visible. Only the Select buttons have a listener here.
void UIDaily3::SelectTab(int tab) {
    SetActive(uiTab1SelectedBtn, tab == 1);
    SetActive(uiTab1SelectBtn, tab != 1);
    SetActive(uiTab2SelectedBtn, tab == 2);
    SetActive(uiTab2SelectBtn, tab != 2);
    SetActive(uiTab1ContentGo, tab == 1);
    SetActive(uiTab2ContentGo, tab == 2);
}

void UIDaily3::AfterShow() {
    const std::vector<ScoreData>& days = ScoreStats::Instance()->Get7DaysStatus();
    int best = -1;
    // The shortest of the three lists sets the limit, as holders whose item could not be made add
    // nothing to theirs.
    for (size_t i = 0; i < days.size() && i < dailyItemList.size() && i < dailyHistoryItemList.size(); ++i) {
        UIDaily3HistoryItem& row = *dailyHistoryItemList[i];
        // The best day may have moved since the last show, so each row's marker is cleared before
        // the new one is set.
        row.ShowBest(false);
        if (days[i].score <= 0) continue;
        dailyItemList[i]->SetDone(true);
        row.Set(days[i].date, std::to_string(days[i].score), false);
        // Strictly greater, so the earlier day keeps a tie: scores 0, 500, 700, 700 make best 1,
        // then 2, and it stays 2. With no win it stays -1 and no row is marked.
        if (best < 0 || days[i].score > days[size_t(best)].score) best = int(i);
    }
    if (best >= 0) dailyHistoryItemList[size_t(best)]->ShowBest(true);
}

void UIDaily3::ShowUIDailyWinCrownAni(int dailyStatus) {
    gameObject().SetActive(true);
    if (showTabBtn) SelectTab(1);
    StartCoroutine(DoShowUIDailyWinCrownAni(dailyStatus));
}

engine::Routine UIDaily3::DoShowUIDailyWinCrownAni(int dailyStatus) {
    co_await engine::Wait::Seconds(kCrownDelaySeconds);
    // The range test comes first, so a negative or too large day skips the item but still runs the
    // refresh below.
    if (dailyStatus >= 0 && size_t(dailyStatus) < dailyItemList.size()) {
        UIDaily3Item& item = *dailyItemList[size_t(dailyStatus)];
        item.SetDone(true);
        item.PlayDone();
    }
    co_await engine::Wait::Seconds(kCrownSeconds);
    AfterShow();
    if (uiGetCrownGo) uiGetCrownGo->SetActive(false);
}
