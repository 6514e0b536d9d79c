/*
 * Checks how key presses are divided between the card table and the screens that lie over it. Each
 * test presses keys through the fixture, lets the game run on, and then looks at which focus is
 * showing: the table's frame or a named button of a screen. Presses that arrive while a dialog
 * opens, a card glides or a deal runs must have no effect on the game.
 */
#include <string>

#include "KeyboardFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "flow/UIControl.h"
#include "screens/UIAlert.h"
#include "screens/UIBottom.h"
#include "screens/UIGameTipBox.h"
#include "table/MoveHistory.h"

namespace keyboard_testing {
namespace {

using engine::KeyboardNavigation;

class ScreenKeys : public KeyboardTest {
  protected:
    std::string FocusedName() {
        const engine::Selectable* focused = keys().screenFocus().focused();
        return focused ? focused->gameObject().name() : "";
    }
    // Walks up from the control's own object through its parents, so a control that sits on the
    // screen object itself also counts as within it.
    bool Within(const engine::Selectable& s, const engine::GameObject& screen) {
        for (const engine::GameObject* o = &s.gameObject(); o; o = o->parent())
            if (o == &screen) return true;
        return false;
    }
};

TEST_F(ScreenKeys, TheGameMenuOpensAndDealsByKeysWhileTheBarBehindItIsOutOfReach) {
    ShowFocus();
    Press(Key::Tab, true);  // before the stock: the bar
    ASSERT_NE(FocusedName(), "");
    // The number of presses is bounded, so a bar without this button fails the next assertion
    // instead of looping for ever.
    for (int i = 0; i < 8 && FocusedName() != "Game"; ++i) Press(Key::Left);
    ASSERT_EQ(FocusedName(), "Game") << "arrows move along the bar";
    Press(Key::Return);
    const UIGameTipBox& menu = *UIControl::uiControl->bottom()->uiGameTipBox;
    ASSERT_TRUE(menu.IsShow());
    h.RunSeconds(1);
    EXPECT_FALSE(keys().frame().shown()) << "the table's focus gives way to the screen's";
    for (engine::Selectable* s : KeyboardNavigation::Reachable()) {
        SCOPED_TRACE(s->gameObject().name());
        EXPECT_TRUE(Within(*s, menu.gameObject())) << "nothing the menu covers can be reached";
    }
    for (int i = 0; i < 8 && FocusedName() != "NewGame"; ++i) Press(Key::Down);
    ASSERT_EQ(FocusedName(), "NewGame");
    Press(Key::Return);
    EXPECT_TRUE(game().laying()) << "the menu's new game deals";
    Settle();
    EXPECT_FALSE(menu.IsShow());
    Press(Key::Tab);
    EXPECT_EQ(FocusedName(), "") << "once the menu is gone the keys are the table's again";
    EXPECT_GE(Focus(), 0);
}

TEST_F(ScreenKeys, KeysWhileADialogOpensAreIgnored) {
    UIAlert& alert = *UIControl::uiControl->uiAlert;
    game().ShowMessageBox("Alert", false);
    h.Step();
    PressTimes(Key::Return, 2);  // the first shows the focus, the second comes while it opens
    EXPECT_TRUE(alert.IsShow());
    EXPECT_NE(FocusedName(), "");
    h.RunSeconds(1);
    Press(Key::Space);
    h.RunSeconds(1);
    EXPECT_FALSE(alert.IsShow()) << "once open, Space pressed its button";
}

TEST_F(ScreenKeys, TableKeysDuringTheDealOrAGlideAreIgnored) {
    Put(game().cardDeck, {{C, 7, false}, {C, 8, false}});
    h.Step(2);
    ShowFocus();
    Press(Key::Space);
    Press(Key::Space);  // the first card is still on its way
    Rest();
    // Had the second Space been taken as well, the count would be 2 and the eight would have left
    // the deck.
    EXPECT_EQ(MoveHistory::Instance()->Count(), 1);
    EXPECT_EQ(game().cardDeck->GetTopCard(), Card(C, 8));

    h.PressKey(Key::F2);
    ASSERT_TRUE(game().laying());
    // Read once the deal has begun, because a new game changes the revision too; an equal value
    // after the deal then shows that none of the four keys made a move.
    const int revision = MoveHistory::Instance()->revision();
    for (Key key : {Key::Tab, Key::Down, Key::Space, Key::Return}) Press(key);
    EXPECT_EQ(Focus(), kStock) << "the focus did not move";
    Settle();
    EXPECT_EQ(MoveHistory::Instance()->revision(), revision) << "no move was made during the deal";
    EXPECT_EQ(keys().pickedCard(), nullptr);
}

}  // namespace
}  // namespace keyboard_testing
