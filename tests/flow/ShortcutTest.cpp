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
    ASSERT_EQ(PileTexts(), drawn);
    h.PressKey(engine::Key::R, true);
    Settle();
    EXPECT_EQ(game().cardDraw->Count(), 0) << "Ctrl+R restarts";
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0);

    h.PressKey(engine::Key::F2);
    EXPECT_TRUE(game().laying()) << "F2 deals";
    Settle();
    EXPECT_NE(PileTexts(), drawn);
}

}  // namespace
}  // namespace flow_testing
