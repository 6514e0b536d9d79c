/*
 * Plays the table by keyboard alone and checks the two-step move: Enter picks up a card or run,
 * Tab carries the focus to a pile, and a second Enter drops it there. A pick is only a mark until
 * the drop, so the move history and the piles are compared to tell a pick, a refused drop and a
 * real move apart. Other tests cover Space as a tap, Escape with a card in hand, and changes that
 * end a pick. Rest lets movement finish before piles are compared.
 */
#include <functional>
#include <string>
#include <vector>

#include "KeyboardFixture.h"
#include "engine/ui/Selectable.h"
#include "flow/UIControl.h"
#include "screens/UIAlert.h"
#include "screens/UITipQuit.h"
#include "table/MoveHistory.h"

namespace keyboard_testing {
namespace {

using PickDrop = KeyboardTest;

TEST_F(PickDrop, EnterPicksARunAndASecondEnterDropsItWhereADragWould) {
    Put(Column(0), {{C, 12}, {H, 11}, {S, 10}});
    Put(Column(3), {{S, 12}});
    h.Step(2);
    ShowFocus();
    TabTo(kColumn0);
    // Tabbing to a column puts the focus on its last card, the ten; one step up reaches the jack,
    // so the pick takes both cards.
    Press(Key::Up);
    Press(Key::Return);
    ASSERT_EQ(keys().pickedCard(), Card(H, 11));
    EXPECT_EQ(keys().frame().ringColor(), engine::FocusFrame::kPickedRing) << "a pick shows";
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0) << "a pick moves nothing yet";
    TabTo(kColumn0 + 3);
    Press(Key::Return);
    Rest();
    EXPECT_EQ(keys().pickedCard(), nullptr);
    // The two cards travel as one move, so a single undo entry is expected.
    EXPECT_EQ(MoveHistory::Instance()->Count(), 1);
    EXPECT_EQ(Column(3)->cardStack, (std::vector<CardBase*>{Card(S, 12), Card(H, 11), Card(S, 10)}));
    EXPECT_EQ(Column(0)->cardStack, (std::vector<CardBase*>{Card(C, 12)}));
}

TEST_F(PickDrop, ARefusedDropShakesAndMovesNothing) {
    struct Case {
        const char* name;
        int target;
    };
    // The ten of spades fits none of these: the four of diamonds is too low for it, an empty
    // foundation starts with an ace, and the waste takes cards only from the stock.
    const std::vector<Case> cases{
        {"a column that does not take it", kColumn0 + 1},
        {"a foundation that does not take it", kSite0},
        {"the waste", kWaste},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Put(Column(0), {{S, 10}});
        Put(Column(1), {{D, 4}});
        h.Step(2);
        ShowFocus();
        TabTo(kColumn0);
        Press(Key::Return);
        ASSERT_EQ(keys().pickedCard(), Card(S, 10));
        TabTo(c.target);
        Press(Key::Return);
        // Checked before Rest, which waits until every card is back in its idle state and so would
        // outlast the shake.
        EXPECT_EQ(Card(S, 10)->state, CardBase::State::shake);
        EXPECT_EQ(keys().pickedCard(), nullptr) << "the pick ends";
        Rest();
        EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
        EXPECT_EQ(Column(0)->cardStack, (std::vector<CardBase*>{Card(S, 10)}));
    }
}

TEST_F(PickDrop, SpaceTapsTheFocusedCardAndTheStock) {
    Put(Column(4), {{S, 5}, {D, 1}});
    // The first card listed lies on top of the stock, so the seven is drawn before the eight, and
    // it is on top again once the waste has been turned over.
    Put(game().cardDeck, {{C, 7, false}, {C, 8, false}});
    h.Step(2);
    ShowFocus();
    TabTo(kColumn0 + 4);
    Press(Key::Space);
    Rest();
    EXPECT_EQ(Card(D, 1)->slot, game().cardSiteList[0]) << "the ace went where a tap sends it";
    TabTo(kStock);
    Press(Key::Space);
    Rest();
    EXPECT_EQ(game().cardDraw->GetTopCard(), Card(C, 7)) << "Space on the stock draws";
    Press(Key::Return);
    Rest();
    EXPECT_EQ(game().cardDraw->GetTopCard(), Card(C, 8)) << "so does Enter";
    Press(Key::Space);
    Rest();
    EXPECT_EQ(game().cardDeck->GetTopCard(), Card(C, 7)) << "on the empty stock it turns the waste over";
    // The ace's move, two draws and the turning over of the waste count as one entry each.
    EXPECT_EQ(MoveHistory::Instance()->Count(), 4);
}

TEST_F(PickDrop, EscapePutsAPickDownBeforeItIsTheBackKey) {
    Put(Column(0), {{S, 10}});
    h.Step(2);
    ShowFocus();
    TabTo(kColumn0);
    Press(Key::Return);
    ASSERT_NE(keys().pickedCard(), nullptr);
    h.Back();
    h.Step(10);
    EXPECT_EQ(keys().pickedCard(), nullptr);
    EXPECT_FALSE(UIControl::uiControl->uiQuitWindow->IsShow()) << "the first Escape only put the card down";
    // The lift is read from the object that draws the card's current style: its local position is
    // zero when the card lies flat.
    EXPECT_EQ(Card(S, 10)->styleGo[size_t(Card(S, 10)->style)]->transform().localPosition(),
              engine::Vector3(0, 0, 0))
        << "the card is lowered again";
    h.Back();
    h.Step(10);
    EXPECT_TRUE(UIControl::uiControl->uiQuitWindow->IsShow());
}

// A pick ends when the table changes under it; the cards stay where the change left them.
TEST_F(PickDrop, APickEndsWhenTheTableChangesUnderIt) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"an undo", [this] { h.PressKey(Key::Z, true); }},
        {"a touch",
         [this] {
             h.Tap({0, -300});
         }},
        {"a dialog", [this] { game().ShowMessageBox("Alert", false); }},
        {"a new layout",
         [this] {
             h.SetWindowSize({1280, 720});
         }},
        {"a new deal", [this] { h.PressKey(Key::F2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layout case leaves the window wide, so each round first goes back to the upright
        // size.
        h.SetWindowSize({720, 1280});
        Settle();
        Clear();
        Put(Column(0), {{S, 10}});
        // The jack of hearts would take the ten of spades, so a legal drop is open when the change
        // comes, and the pick must still end.
        Put(Column(1), {{H, 11}});
        Put(game().cardDeck, {{C, 7, false}});
        h.Step(2);
        game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());  // a move to undo
        Rest();
        ShowFocus();
        TabTo(kColumn0);
        Press(Key::Return);
        ASSERT_NE(keys().pickedCard(), nullptr);
        c.change();
        h.Step(5);
        EXPECT_EQ(keys().pickedCard(), nullptr);
        // Only the dialog case gets here. The alert has to be closed, or it would still be open
        // over the table when the next case starts pressing keys.
        if (UIControl::uiControl->uiAlert->IsShow()) {
            h.Step(30);
            PressTimes(Key::Return, 2);  // the first shows the focus on its button
            h.Step(30);
            ASSERT_FALSE(UIControl::uiControl->uiAlert->IsShow());
        }
        EXPECT_EQ(Card(S, 10)->styleGo[size_t(Card(S, 10)->style)]->transform().localPosition().y, 0)
            << "the card is lowered again";
    }
}

}  // namespace
}  // namespace keyboard_testing
