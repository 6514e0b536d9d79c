/*
 * Follows a hint through its life: the frame around the cards, the flight of copies during which
 * input is ignored, the glow that comes by itself after idle seconds, and the events that take the
 * marks away. The tests lay out a few cards and then move the harness's fake time forward, by
 * frames or until a condition holds. IdleHint also draws a card in its set-up, because the idle
 * glow needs a running game clock.
 */
#include <functional>

#include "TableFixture.h"
#include "data/GameSetting.h"
#include "data/Stats.h"
#include "engine/Platform.h"
#include "flow/UIControl.h"
#include "screens/UIAutoComplete.h"
#include "screens/UITipQuit.h"
#include "services/Utils.h"
#include "table/MoveHistory.h"

namespace hint_testing {
namespace {

enum Suit { D = 0, H = 1, S = 2, C = 3 };

using HintFlight = HintTest;

TEST_F(HintFlight, ATwoCardRunIsFramedTallerAndLower) {
    Put(Column(0), {{C, 5, false}, {H, 9}, {S, 8}});
    Put(Column(3), {{C, 10}});
    h.Step(2);
    const CardBase& first = *Card(H, 9);
    game().ShowHint();
    ASSERT_TRUE(hint().IsShowing());
    // The 20 is the margin around a single card, and the 50 makes room for the second card of the
    // run. The centre sits 25 lower, half of 50, so the frame grows downwards only.
    EXPECT_EQ(hint().transform().sizeDelta(),
              engine::Vector2(float(first.width() + 20), float(first.height() + 50 + 20)));
    const engine::Vector3 at = first.GetPosition();
    EXPECT_EQ(hint().transform().position().xy(), engine::Vector2(at.x, at.y - 25));
}

TEST_F(HintFlight, TheTableIgnoresThePlayerWhileTheCopiesFly) {
    Put(Column(0), {{H, 1}});
    Put(game().cardDeck, {{D, 5, false}});
    h.Step(2);
    // Taken before the hint, to show afterwards that the real ace never left its place.
    const engine::Vector3 home = Card(H, 1)->GetPosition();
    game().ShowHint();
    h.Step(40);  // the frame has shown, the copies are on their way
    ASSERT_TRUE(game().autoPlaying);
    h.Tap(game().cardDeck->GetPosition().xy());
    game().UndoMove();
    EXPECT_EQ(game().cardDeck->Count(), 1) << "the stock did not turn";
    EXPECT_TRUE(hint().IsShowing()) << "a touch does not end the flight";

    ASSERT_TRUE(h.RunUntil([this] { return !game().autoPlaying; }));
    EXPECT_FALSE(hint().IsShowing());
    EXPECT_TRUE(flight().cardList.empty());
    EXPECT_EQ(Card(H, 1)->GetPosition(), home) << "only copies moved";
    EXPECT_EQ(Column(0)->Count(), 1);
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
}

TEST_F(HintFlight, TheHintKeyAndTheButtonDoNothingWhileAFrameShows) {
    Put(game().cardDeck, {{D, 5, false}});
    h.Step(2);
    h.PressKey(engine::Key::H);
    ASSERT_TRUE(hint().IsShowing());
    ASSERT_TRUE(hint().playAni);
    const int began = hint().shiningTime;
    // The stamp counts whole seconds, so a glow started again within the same second would go
    // unnoticed; after two seconds a restart would give a different value.
    h.RunSeconds(2);
    game().ShowHint();
    EXPECT_EQ(hint().shiningTime, began);
}

// The idle hint, after a first move has started the game clock.
class IdleHint : public HintTest {
  protected:
    void SetUp() override {
        HintTest::SetUp();
        Put(game().cardDeck, {{D, 5, false}, {D, 6, false}});
        // Neither red card fits on the nine of clubs, which leaves the stock as the thing to hint.
        Put(Column(0), {{C, 9}});
        h.Step(2);
        h.Tap(game().cardDeck->GetPosition().xy());
        h.Step(30);
        ASSERT_FALSE(Stats::Instance()->pause) << "the clock runs";
    }
    // Seconds since the last touch.
    int Idle() { return VantorGame::Utils::GetUnixTime() - game().lastInputTimeStamp; }
    void RunUntilIdle(int seconds) {
        // The limit allows two seconds more than asked for at 60 frames a second: waiting for 5
        // idle seconds gives up after 420 frames.
        ASSERT_TRUE(h.RunUntil([&] { return Idle() >= seconds; }, 60 * (seconds + 2)));
    }
};

TEST_F(IdleHint, GlowsAfterMoreThanFiveIdleSecondsOncePerSpellAndFadesAfterEight) {
    RunUntilIdle(5);
    EXPECT_FALSE(hint().IsShowing()) << "5 s is not yet idle";
    RunUntilIdle(7);
    ASSERT_TRUE(hint().IsShowing());
    EXPECT_TRUE(hint().playAni);
    EXPECT_FALSE(game().autoPlaying) << "an idle hint does not fly";

    const int began = hint().shiningTime;
    // Both times are whole seconds, so the checks stand one second either side of the limit of 8,
    // at 7 and at 9, instead of on it.
    ASSERT_TRUE(h.RunUntil([&] { return VantorGame::Utils::GetUnixTime() - began >= 7; }, 600));
    EXPECT_TRUE(hint().IsShowing());
    ASSERT_TRUE(h.RunUntil([&] { return VantorGame::Utils::GetUnixTime() - began >= 9; }, 600));
    EXPECT_FALSE(hint().IsShowing()) << "the glow ends 8 s after it began";
    h.RunSeconds(10);
    EXPECT_FALSE(hint().IsShowing()) << "one idle hint per idle spell";

    // The tap renews lastInputTimeStamp, so Idle() counts from zero again and the wait below
    // covers a whole new spell.
    h.Tap({0, -200});
    RunUntilIdle(7);
    EXPECT_TRUE(hint().IsShowing()) << "a touch starts a new spell";
    h.Tap({0, -200});
    EXPECT_FALSE(hint().IsShowing()) << "a touch hides the glow";
}

TEST_F(IdleHint, NeverWithTheHintSettingOff) {
    GameSetting::Instance()->hint = 0;
    RunUntilIdle(12);
    EXPECT_FALSE(hint().IsShowing());
    game().ShowHint();
    EXPECT_TRUE(hint().IsShowing()) << "the button still works";
}

using HintMarks = HintTest;

TEST_F(HintMarks, GoWithTheTableTheyWereFor) {
    struct Case {
        const char* what;
        std::function<void(GameControl&, testing_support::GameHarness&)> act;
    };
    // In the first case deck[13] is the ace of hearts, the only card in column 0: thirteen
    // diamonds come before it. The undo case draws a card first to have a move to take back, then
    // asks for the hint again, so that it is the undo that has to hide it.
    const std::vector<Case> cases = {
        {"its move is made", [](GameControl& g, auto&) { g.cardAnchorList[0]->OnTapCard(g.deck[13]); }},
        {"a new deal", [](GameControl& g, auto&) { g.StartNewGame(); }},
        {"a restart", [](GameControl& g, auto&) { g.RestartGame(); }},
        {"an undo",
         [](GameControl& g, auto& harness) {
             g.cardDeck->OnTapCard(g.cardDeck->GetTopCard());
             harness.Step(30);
             g.DoShowHint(true);
             harness.Step();
             g.UndoMove();
         }},
        {"auto-complete starts",
         [](GameControl& g, auto&) {
             g.CheckGamePoint();
             g.uiAutoComplete->OnConfirmBtn();
         }},
        {"a dialog opens over the table",
         [](GameControl& g, auto&) { g.uiControl->uiQuitWindow->Show(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have dealt a new table or moved cards, so the layout is built again
        // from an empty table each time.
        Settle();
        Clear();
        Put(Column(0), {{H, 1}});  // the hint points the ace home
        Put(game().cardDeck, {{D, 5, false}, {D, 6, false}});
        h.Step(2);
        game().DoShowHint(true);
        h.Step();
        ASSERT_TRUE(hint().IsShowing());
        c.act(game(), h);
        h.Step(2);
        EXPECT_FALSE(hint().IsShowing());
        if (game().uiControl->uiQuitWindow->IsShow()) {
            // Eight seconds is longer than the five idle ones after which the glow is expected on
            // an open table.
            h.RunSeconds(8);
            EXPECT_FALSE(hint().IsShowing()) << "no idle hint lights up behind a dialog";
            game().uiControl->uiQuitWindow->Close(false);
        }
        // A new deal, a restart or auto-complete may still be moving cards. The limit of 3000
        // frames is 50 seconds at 60 frames a second.
        ASSERT_TRUE(h.RunUntil([this] { return !game().laying() && !game().autoPlaying; }, 3000));
    }
}

}  // namespace
}  // namespace hint_testing
