/*
 * Feeds known games into the statistics store and reads the screen back label by label. The tests
 * compare the full list of labels before and after a reset, so a column that fails to refresh
 * shows up. Index 0 of uiStatistics is the portrait screen and index 1 the landscape one; the
 * harness starts in portrait, which is why most tests use 0.
 */
#include "PromptsFixture.h"
#include "data/TotalStats.h"
#include "engine/ui/Label.h"
#include "screens/UIAlert.h"
#include "screens/UIStatistics.h"
#include "screens/UITipQuit.h"

namespace prompts_testing {
namespace {

class Statistics : public PromptsTest {
  protected:
    // Every value label of the screen, column after column.
    std::vector<std::string> Values(const UIStatistics& screen) {
        // Gives 3 columns of 8 rows, 24 strings, in the order of the expected tables below. The
        // label paths must exist, as the lookup is dereferenced directly.
        std::vector<std::string> values;
        for (const char* column : {"Total", "Draw1", "Draw3"})
            for (const char* row : {"GamesPlayed", "GamesWon", "WiningStreak", "WinPercentage", "BestMoves",
                                    "BestTime", "BestScore", "CumulativeScore"})
                values.push_back(screen.gameObject()
                                     .Find(std::string("Panel/Table/") + column + "/" + row)
                                     ->GetComponent<engine::Label>()
                                     ->text());
        return values;
    }
    // The arguments are draw mode, won, score, moves and seconds. The lost game carries zeros,
    // which must not become the best moves or the best time.
    void OpenWithFigures() {
        Settle();
        TotalStats& store = *TotalStats::Instance();
        store.SetGameStats(1, true, 900, 120, 300);
        store.SetGameStats(1, false, 0, 0, 0);
        store.SetGameStats(3, true, 700, 150, 400);
        ui().uiStatistics[0]->Show(true);
        h.RunSeconds(0.5);
    }
};

TEST_F(Statistics, ShowsTheThreeColumnsOfTheStore) {
    OpenWithFigures();
    // Two wins in three games give 66.67%. The best moves are the smaller of 120 and 150, 300
    // seconds read 05:00, and the scores add up to 900 + 700 = 1600. The loss ends the draw-one
    // streak at 0, while the later draw-three win brings the overall one to 1.
    const std::vector<std::string> expected{
        "3", "2", "1", "66.67%", "120", "05:00", "900", "1600",  // all games
        "2", "1", "0", "50%",    "120", "05:00", "900", "900",   // draw one
        "1", "1", "1", "100%",   "150", "06:40", "700", "700"};  // draw three
    EXPECT_EQ(Values(*ui().uiStatistics[0]), expected);
}

TEST_F(Statistics, ResetThenCancelChangesNothing) {
    OpenWithFigures();
    const std::vector<std::string> before = Values(*ui().uiStatistics[0]);
    TapOn("StatisticsPortrait/Panel/Reset");
    EXPECT_TRUE(ui().uiAlert->IsShow());
    EXPECT_TRUE(Shown("Alert/Panel/Cancel"));
    TapOn("Alert/Panel/Cancel");
    h.RunSeconds(0.5);
    EXPECT_EQ(Values(*ui().uiStatistics[0]), before);
    EXPECT_EQ(TotalStats::Instance()->GetTotalStats().gamePlayed, 3);
}

TEST_F(Statistics, ResetThenConfirmRefreshesEveryColumnWithoutReopening) {
    OpenWithFigures();
    TapOn("StatisticsPortrait/Panel/Reset");
    TapOn("Alert/Panel/Confirm");
    h.RunSeconds(0.5);
    EXPECT_TRUE(ui().uiStatistics[0]->IsShow());
    // Without a won game the best time has no value and shows dashes; the other rows fall back to
    // zero.
    const std::vector<std::string> column{"0", "0", "0", "0%", "0", "--:--", "0", "0"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), column.begin(), column.end());
    EXPECT_EQ(Values(*ui().uiStatistics[0]), expected);
    EXPECT_EQ(TotalStats::Instance()->GetTotalStats().gamePlayed, 0);
}

TEST_F(Statistics, TheBackKeyClosesTheScreenWithoutAskingToQuit) {
    OpenWithFigures();
    h.Back();
    h.RunSeconds(0.5);
    EXPECT_FALSE(ui().uiStatistics[0]->IsShow());
    EXPECT_FALSE(ui().uiQuitWindow->IsShow());
}

TEST_F(Statistics, AnOpenScreenFollowsTheWindowToTheOtherShape) {
    Settle();
    ui().uiStatistics[0]->Show(true);
    h.RunSeconds(0.5);
    // Wider than high, so the landscape screen has to take over as the open one, and the portrait
    // one again after the switch back.
    h.SetWindowSize({1280, 720});
    h.RunSeconds(0.5);
    EXPECT_EQ(ui().currentOrientation, 1);
    EXPECT_TRUE(ui().uiStatistics[1]->IsShow());
    EXPECT_FALSE(ui().uiStatistics[0]->IsShow());
    h.SetWindowSize({720, 1280});
    h.RunSeconds(0.5);
    EXPECT_TRUE(ui().uiStatistics[0]->IsShow());
    EXPECT_FALSE(ui().uiStatistics[1]->IsShow());
}

}  // namespace
}  // namespace prompts_testing
