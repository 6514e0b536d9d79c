#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WatchFixture.h"
#include "WatchPositions.h"
#include "data/GameSetting.h"
#include "engine/ui/Button.h"
#include "screens/UINoWinningMoves.h"
#include "table/CardAnchor.h"

namespace watch_testing {
namespace {

using solver::DrawMode;
using solver::Outcome;

class Notice : public WatchFixture {
  public:
    UINoWinningMoves& notice() { return *game().uiNoWinningMoves; }
    void SetUp() override { Settle(); }  // the first deal, by itself
    void Deal(std::uint64_t seed) {
        game().StartGivenDeal(solver::RandomDeal(seed));
        Settle();
        Judge();
    }
    Outcome ReferenceNow() { return Reference(*Read(), DrawMode::One); }
    // One move as a player's tap would make it: the deepest face-up card of the first column that
    // moves it (not the card moved last), else the waste's top, else the stock.
    void Play() {
        const int before = Revision();
        for (CardAnchor* column : game().cardAnchorList) {
            for (CardBase* card : column->cardStack) {
                if (!card->flip) continue;
                if (card != lastMoved_) column->OnTapCard(card);
                h.Step(20);
                if (Revision() != before) {
                    lastMoved_ = card;
                    return;
                }
                break;
            }
        }
        lastMoved_ = nullptr;
        if (CardBase* top = game().cardDraw->GetTopCard()) {
            game().cardDraw->OnTapCard(top);
            h.Step(20);
            if (Revision() != before) return;
        }
        if (game().cardDeck->Count() > 0)
            game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
        else
            game().cardDeck->OnPress();
        h.Step(20);
    }

    CardBase* lastMoved_ = nullptr;
};

// Played by taps until the watcher finds a winnable game lost: the notice appears once, after a
// move from a position ruled winnable, stays silent while the game stays lost, and its undo goes
// back to a position the solver calls winnable.
TEST_F(Notice, AppearsOnceWhenAWinnableGameTurnsLostAndItsUndoFindsAWinnablePosition) {
    bool shown = false;
    int earlier = 0;  // notices of deals lost from the start
    for (std::uint64_t seed = 1; seed <= 20 && !shown; ++seed) {
        Deal(seed);
        earlier = game().noWinningMovesNotices();
        if (game().solverWatcher().VerdictOn(Revision()) != Outcome::Won) continue;
        for (int move = 0; move < 300 && !shown && !game().won(); ++move) {
            const int before = Revision();
            const std::optional<Outcome> was = game().solverWatcher().VerdictOn(before);
            Play();
            Judge();
            shown = notice().IsShow();
            if (shown) {
                EXPECT_EQ(was, Outcome::Won) << "seed " << seed;
            }
        }
    }
    ASSERT_TRUE(shown);
    for (int move = 0; move < 3; ++move) {
        Play();
        Judge();
    }
    EXPECT_EQ(game().noWinningMovesNotices(), earlier + 1);
    EXPECT_EQ(game().solverWatcher().VerdictOn(Revision()), Outcome::Lost);
    const int moves = MoveHistory::Instance()->Count();
    ASSERT_TRUE(notice().uiUndoBtn->gameObject().activeSelf());

    notice().uiUndoBtn->onClick.Invoke();
    ASSERT_TRUE(h.RunUntil([&] { return MoveHistory::Instance()->Count() < moves; }));
    h.Step(120);
    Judge();
    EXPECT_FALSE(notice().IsShow());
    EXPECT_EQ(ReferenceNow(), Outcome::Won);
    EXPECT_EQ(game().solverWatcher().VerdictOn(Revision()), Outcome::Won);
    EXPECT_EQ(game().noWinningMovesNotices(), earlier + 1);
}

TEST_F(Notice, TellsADealLostFromTheStartOnceUnlessTurnedOff) {
    struct Case {
        const char* name;
        int setting;
        int notices;
    };
    for (const Case& c : {Case{"on", 1, 1}, Case{"off", 0, 0}}) {
        SCOPED_TRACE(c.name);
        GameSetting::Instance()->noWinningMovesNotice = c.setting;
        const int before = game().noWinningMovesNotices();
        Deal(7);  // lost before any search
        EXPECT_EQ(notice().IsShow(), c.notices > 0);
        for (int move = 0; move < 5; ++move) {
            Play();
            Judge();
        }
        EXPECT_EQ(game().noWinningMovesNotices(), before + c.notices);
        if (c.notices > 0) {
            Deal(7);
            ASSERT_TRUE(notice().IsShow());
            EXPECT_FALSE(notice().uiUndoBtn->gameObject().activeSelf());  // nothing winnable to go back to
            notice().uiNewGameBtn->onClick.Invoke();
            EXPECT_FALSE(notice().IsShow());
            ASSERT_TRUE(h.RunUntil([this] { return game().laying(); }));
        }
    }
    GameSetting::Instance()->noWinningMovesNotice = 1;
}

}  // namespace
}  // namespace watch_testing
