/*
 * Drives the game by key events and checks their effect on the piles and the undo list. Each test
 * first draws a card, so that there is a move to undo.
 */
#include "FlowFixture.h"
#include "table/MoveHistory.h"

namespace flow_testing {
namespace {

using Shortcuts = FlowTest;

TEST_F(Shortcuts, KeysCallTheGameOperations) {
    Settle();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    const std::vector<std::string> drawn = PileTexts();
    h.PressKey(engine::Key::Z, true);
    h.Step(30);
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0) << "Ctrl+Z undoes";

    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    // Drawing again after the undo must give the same table, which shows that the card went back
    // to its place in the stock.
    ASSERT_EQ(PileTexts(), drawn);
    h.PressKey(engine::Key::R, true);
    Settle();
    EXPECT_EQ(game().cardDraw->Count(), 0) << "Ctrl+R restarts";
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0);

    h.PressKey(engine::Key::F2);
    // Read before Settle, while the new deal is still being laid out.
    EXPECT_TRUE(game().laying()) << "F2 deals";
    Settle();
    EXPECT_NE(PileTexts(), drawn);
}

TEST_F(Shortcuts, ACtrlKeyReleasedInTheFrameOfItsPressStillCounts) {
    Settle();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    engine::PlatformEvent e;
    e.key = engine::Key::Z;
    e.ctrl = true;
    e.type = engine::PlatformEvent::Type::KeyDown;
    h.platform().Push(e);
    // Both events are queued before the next Step, so one frame reads them together. The shortcut
    // must go by the control flag carried with the press, not by the state the frame ends in.
    e.ctrl = false;  // the control key let go before the frame read its events
    e.type = engine::PlatformEvent::Type::KeyUp;
    h.platform().Push(e);
    h.Step(30);
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0) << "Ctrl+Z undoes";
}

}  // namespace
}  // namespace flow_testing
