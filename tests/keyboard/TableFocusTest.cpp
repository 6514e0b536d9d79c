/*
 * Checks where the table's focus goes for Tab, the arrows and a touch. Piles are told apart by
 * their number, from the stock to 12 for the last column, and the fixture's Focus() is compared
 * with the expected number after each press. Tab follows that order, arrows follow the places on
 * the table, and within a column Up and Down also choose how much of the run is focused.
 */
#include <vector>

#include "KeyboardFixture.h"
#include "data/GameSetting.h"
#include "engine/ui/Selectable.h"
#include "flow/UIControl.h"

namespace keyboard_testing {
namespace {

using TableFocus = KeyboardTest;

TEST_F(TableFocus, TabGoesThroughThePilesInOrderThenTheBarAndRoundAgain) {
    ShowFocus();
    ASSERT_EQ(Focus(), kStock);
    for (int pile = 1; pile < 13; ++pile) {
        Press(Key::Tab);
        EXPECT_EQ(Focus(), pile);
    }
    Press(Key::Tab);
    ASSERT_NE(keys().screenFocus().focused(), nullptr) << "after the last column: the bar's buttons";
    EXPECT_FALSE(keys().frame().shown()) << "one focus at a time";
    Press(Key::Tab, true);
    EXPECT_EQ(keys().screenFocus().focused(), nullptr);
    EXPECT_EQ(Focus(), 12) << "Shift+Tab returns to the last column";
    PressTimes(Key::Tab, 12, true);
    EXPECT_EQ(Focus(), kStock);
    Press(Key::Tab, true);
    EXPECT_NE(keys().screenFocus().focused(), nullptr) << "before the stock: the bar's buttons";
}

TEST_F(TableFocus, TheFirstKeyOnlyShowsTheFocusAndATouchHidesIt) {
    EXPECT_FALSE(keys().frame().shown()) << "nothing shows for a player who never pressed a key";
    Press(Key::Tab);
    EXPECT_TRUE(keys().frame().shown());
    EXPECT_EQ(Focus(), kStock) << "the first key moved nothing";
    h.Tap({0, -300});
    h.Step();
    EXPECT_FALSE(keys().frame().shown());
}

// Arrows go by where the piles lie, in each layout.
TEST_F(TableFocus, ArrowsMoveToTheNearestPileThatWay) {
    struct Case {
        const char* layout;
        int from;
        Key key;
        int to;
    };
    // Rows whose two piles are equal state that no pile lies that way, so the focus stays. Rows of
    // one layout stand together and the landscape ones come last, because the loop enlarges the
    // window for them and does not set it back.
    const std::vector<Case> cases{
        {"portrait", kStock, Key::Left, kWaste},
        {"portrait", kStock, Key::Right, kStock},
        {"portrait", kWaste, Key::Left, kSite0 + 3},
        {"portrait", kStock, Key::Down, kColumn0 + 6},
        {"portrait", kColumn0, Key::Up, kSite0},
        {"portrait", kColumn0 + 3, Key::Right, kColumn0 + 4},
        {"portrait", kColumn0 + 2, Key::Down, kColumn0 + 2},
        {"left-handed", kStock, Key::Right, kWaste},
        {"left-handed", kColumn0, Key::Up, kStock},
        {"left-handed", kColumn0 + 6, Key::Up, kSite0 + 3},
        {"landscape", kColumn0 + 6, Key::Right, kStock},
        {"landscape", kStock, Key::Down, kWaste},
        {"landscape", kColumn0, Key::Left, kSite0},
        {"landscape", kSite0, Key::Down, kSite0 + 1},
    };
    // With a single face-up card in the column, Up leaves it at once instead of first moving along
    // a run.
    Put(Column(0), {{S, 9}});
    h.Step(2);
    ShowFocus();
    std::string layout = "portrait";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + ", from pile " + std::to_string(c.from));
        if (layout != c.layout) {
            layout = c.layout;
            // This also puts the setting back to 0 when the landscape rows follow the left-handed
            // ones.
            GameSetting::Instance()->leftHanded = layout == "left-handed" ? 1 : 0;
            UIControl::uiControl->ChangeHandedLayout();
            if (layout == "landscape") h.SetWindowSize({1280, 720});
            h.Step(60);
        }
        // Each case walks to its own starting pile, so it does not depend on where the previous
        // one ended.
        TabTo(c.from);
        Press(c.key);
        EXPECT_EQ(Focus(), c.to);
    }
}

TEST_F(TableFocus, UpAndDownChooseTheRunsFirstCard) {
    Put(Column(2), {{C, 13, false}, {S, 10}, {H, 9}, {C, 8}});
    h.Step(2);
    ShowFocus();
    TabTo(kColumn0 + 2);
    EXPECT_EQ(keys().focusedCard(), Card(C, 8)) << "a column is entered at its top card";
    Press(Key::Up);
    EXPECT_EQ(keys().focusedCard(), Card(H, 9));
    Press(Key::Up);
    EXPECT_EQ(keys().focusedCard(), Card(S, 10)) << "the deepest face-up card";
    const CardBase& top = *Card(C, 8);
    // Two cards of the run show above the top one, each by at least 45, so the frame is at least
    // 90 higher than a single card.
    EXPECT_GE(keys().frame().framed().height, float(top.height()) + 2 * 45) << "the frame covers the run";
    Press(Key::Up);
    EXPECT_EQ(Focus(), kSite0 + 2) << "Up from the deepest face-up card leaves the column";
    Press(Key::Down);
    EXPECT_EQ(keys().focusedCard(), Card(S, 10)) << "Down enters at the deepest face-up card";
    PressTimes(Key::Down, 2);
    EXPECT_EQ(keys().focusedCard(), Card(C, 8));
    Press(Key::Down);
    EXPECT_EQ(keys().focusedCard(), Card(C, 8)) << "nothing below: it stays";
}

}  // namespace
}  // namespace keyboard_testing
