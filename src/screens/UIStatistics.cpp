/*
 * Fills a table of lifetime statistics from the TotalStats store and lets the player reset them.
 * Awake binds the buttons and walks kColumns and kRows together to find each label by its template
 * path. AfterShow and a confirmed reset both go through SetStats, which writes the whole table
 * anew. Columns, rows and the texts made by Values are matched by position alone, so their orders
 * must change together.
 */
#include "screens/UIStatistics.h"

#include <array>
#include <string>

#include "data/TotalStats.h"
#include "engine/Template.h"
#include "engine/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/UIAlert.h"
#include "screens/UIConstantString.h"

namespace {

using LabelField = engine::Label* UIStatistics::*;

// One column's labels, in the order of the values.
struct Column {
    // The path segment below "Panel/Table/", so it has to match the template's object name.
    const char* name;
    std::array<LabelField, 8> labels;
};

// Pointers to members let one loop bind the fields and another fill them. The columns stand in the
// order of the records in SetStats. For example, column 1, row 2 is uiDraw1WiningStreak: it is
// bound from "Panel/Table/Draw1/WiningStreak" and shows the winningStreak of draw1ModelStats.
const std::array<Column, 3> kColumns{{
    {"Total",
     {&UIStatistics::uiTotalGamesPlayed, &UIStatistics::uiTotalGamesWon, &UIStatistics::uiTotalWiningStreak,
      &UIStatistics::uiTotalWinPercentage, &UIStatistics::uiTotalBestMoves, &UIStatistics::uiTotalBestTime,
      &UIStatistics::uiTotalBestScore, &UIStatistics::uiTotalCumulativeScore}},
    {"Draw1",
     {&UIStatistics::uiDraw1GamesPlayed, &UIStatistics::uiDraw1GamesWon, &UIStatistics::uiDraw1WiningStreak,
      &UIStatistics::uiDraw1WinPercentage, &UIStatistics::uiDraw1BestMoves, &UIStatistics::uiDraw1BestTime,
      &UIStatistics::uiDraw1BestScore, &UIStatistics::uiDraw1CumulativeScore}},
    {"Draw3",
     {&UIStatistics::uiDraw3GamesPlayed, &UIStatistics::uiDraw3GamesWon, &UIStatistics::uiDraw3WiningStreak,
      &UIStatistics::uiDraw3WinPercentage, &UIStatistics::uiDraw3BestMoves, &UIStatistics::uiDraw3BestTime,
      &UIStatistics::uiDraw3BestScore, &UIStatistics::uiDraw3CumulativeScore}},
}};

// The value rows, named as the labels are in the template.
constexpr std::array<const char*, 8> kRows{"GamesPlayed", "GamesWon", "WiningStreak", "WinPercentage",
                                           "BestMoves",   "BestTime", "BestScore",    "CumulativeScore"};

// Gives the texts in the row order of kRows. The win percentage and the best time come from the
// record's own formatting, the rest are plain decimal numbers.
std::array<std::string, 8> Values(const TotalStats::Stats& stats) {
    return {std::to_string(stats.gamePlayed),    std::to_string(stats.gameWon),
            std::to_string(stats.winningStreak), stats.WinPercentage(),
            std::to_string(stats.bestMoves),     stats.BestTime(),
            std::to_string(stats.bestScore),     std::to_string(stats.cumulativeScore)};
}

}  // namespace

void UIStatistics::Awake() {
    UIDialog::Awake();
    engine::GameObject& root = gameObject();
    uiResetBtn = engine::Bind<engine::Button>(root, "Panel/Reset", "UIStatistics");
    uiConfirmBtn = engine::Bind<engine::Button>(root, "Panel/Confirm", "UIStatistics");
    uiCloseBtn = engine::Bind<engine::Button>(root, "Panel/Close", "UIStatistics");
    for (const Column& column : kColumns)
        for (size_t row = 0; row < kRows.size(); ++row)
            this->*column.labels[row] = engine::Bind<engine::Label>(
                root, std::string("Panel/Table/") + column.name + "/" + kRows[row], "UIStatistics");
    if (uiResetBtn) uiResetBtn->onClick.AddListener([this] { OnResetBtn(); });
    if (uiConfirmBtn) uiConfirmBtn->onClick.AddListener([this] { Close(true); });
    if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { Close(true); });
}

void UIStatistics::AfterShow() {
    SetStats();
}

void UIStatistics::SetStats() {
    const TotalStats& store = *TotalStats::Instance();
    // Same order as kColumns, since the loop below pairs them by index.
    const std::array<TotalStats::Stats, 3> records{store.GetTotalStats(), store.draw1ModelStats,
                                                   store.draw3ModelStats};
    for (size_t c = 0; c < kColumns.size(); ++c) {
        const std::array<std::string, 8> values = Values(records[c]);
        for (size_t row = 0; row < values.size(); ++row)
            if (engine::Label* label = this->*kColumns[c].labels[row]) label->SetText(values[row]);
    }
}

void UIStatistics::OnResetBtn() {
    // Without an alert to ask through, the button does nothing, so the data is not reset unasked.
    if (!uiAlert) return;
    uiAlert->Init(
        UIConstantString::STATS_RESET_TIP,
        [self = engine::WeakRef<UIStatistics>(this)] {
            // The reset does not depend on the dialog. Only the refresh does, because the dialog
            // may be gone by the time the player confirms.
            TotalStats::Instance()->ResetData();
            if (self) self->SetStats();
        },
        true);
    uiAlert->Show(true);
}
