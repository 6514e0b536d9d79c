/*
 * Checks the two ways to move cards, a tap that lets the game choose the target and a drag that
 * drops them on a place, along with refusals, turned cards, sounds and undo. Tests lay out piles
 * with Put, then compare the piles as strings, card positions, the move history and the count of
 * sounds played. Piles 0 to 3 are foundations, 5 is the waste and 7 to 13 are the columns.
 */
#include "TableFixture.h"
#include "engine/ClipAnimation.h"

namespace table_test {
namespace {

using TapDragTest = TableFixture;

struct Pile {
    int slot;
    std::string cards;
};

TEST_F(TapDragTest, ATapSendsASingleCardToAFoundationFirstAndARunToTheLeftmostAcceptingColumn) {
    struct Case {
        const char* what;
        std::vector<Pile> table;
        std::string tapped;
        int to;
        std::string after;
    };
    // In the king row, columns 8, 10, 11 and 13 hold twos and 7 keeps its 5c, which leaves 9 and
    // 12 empty, so 9 is expected. In the first row 3S in column 8 would take 2H as well, which
    // shows that the foundation goes first.
    const std::vector<Case> cases = {
        {"foundation before column", {{1, "AH"}, {8, "3S"}, {7, "9c 2H"}}, "2H", 1, "AH 2H"},
        {"a run never goes to a foundation", {{0, "AS 2S"}, {9, "4D"}, {7, "9c 3S 2H"}}, "3S", 9, "4D 3S 2H"},
        {"a king takes the leftmost empty column",
         {{8, "2C"}, {10, "2D"}, {11, "2H"}, {13, "2S"}, {7, "5c KD"}},
         "KD",
         9,
         "KD"},
        {"an ace moves on to an earlier empty foundation", {{2, "AC"}}, "AC", 0, "AC"},
        {"the waste's top card", {{3, "AC 2C 3C 4C"}, {5, "9H 5C"}}, "5C", 3, "AC 2C 3C 4C 5C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTable();
        for (const Pile& p : c.table) Put(p.slot, p.cards);
        // Sounds add up across the cases, so the check below looks for one more than this count.
        const int placed = Played("place_card-wav");
        TapCard(c.tapped);
        EXPECT_EQ(Codes(c.to), c.after);
        EXPECT_EQ(Played("place_card-wav"), placed + 1);
    }
}

TEST_F(TapDragTest, ARefusedTapShakesTheRunAndPlaysTheErrorSoundAndTheCardsStayPut) {
    // With the other piles empty, a red five has nowhere to go: neither an empty column nor an
    // empty foundation takes it.
    Put(7, "9c 5H 4S");
    const Vector3 five = Card("5H")->GetPosition(), four = Card("4S")->GetPosition();
    // Taps directly instead of through TapCard, whose settling time would let the shake end before
    // it is checked.
    h.Tap(Grip(Card("5H")));
    EXPECT_EQ(Played("card_error-wav"), 1);
    EXPECT_TRUE(Card("5H")->ani()->IsPlaying("AM_Card_Shake"));
    EXPECT_TRUE(Card("4S")->ani()->IsPlaying("AM_Card_Shake"));
    h.Step(5);
    // The shake shows in the offset of the card's style child, so that is where movement is looked
    // for.
    EXPECT_NE(Card("4S")->styleGo[0]->transform().localPosition().x, 0.0f);
    Settle();
    EXPECT_EQ(Card("5H")->GetPosition(), five);
    EXPECT_EQ(Card("4S")->GetPosition(), four);
    // The child must return to a zero offset, or the card would be drawn beside its real place.
    EXPECT_EQ(Card("4S")->styleGo[0]->transform().localPosition(), Vector3{});
    EXPECT_EQ(Card("4S")->state, CardBase::State::ide);
    EXPECT_EQ(history().Count(), 0);
}

TEST_F(TapDragTest, TappingAFaceDownCardDoesNothing) {
    Put(7, "9c 5H");
    // Column 8 would accept 5H, so a tap that reached the card above 9C would show up as a move.
    Put(8, "6S");
    h.Tap(Card("9C")->GetPosition().xy() + Vector2{0, 60});
    Settle();
    EXPECT_EQ(Codes(7), "9c 5H");
    EXPECT_EQ(Played("card_error-wav"), 0);
}

TEST_F(TapDragTest, ATurnedCardEarnsFivePointsOnATapAndOnADropAndUndoTakesThemBack) {
    for (bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "tap" : "drop");
        ClearTable();
        // The run 9H 8S covers the face-down 2C, so moving it away turns 2C up and earns the
        // points.
        Put(7, "2c 9H 8S");
        Put(8, "10C");
        if (tap)
            TapCard("9H");
        else
            DragCard("9H", Card("10C")->GetPosition().xy());
        EXPECT_EQ(Codes(8), "10C 9H 8S");
        EXPECT_EQ(Codes(7), "2C");
        // An assertion that stops the test, since back() on an empty history is undefined.
        ASSERT_EQ(history().Count(), 1);
        EXPECT_TRUE(history().Get().back().flip);
        EXPECT_EQ(stats().score, 5);
        Undo();
        EXPECT_EQ(Codes(7), "2c 9H 8S");
        EXPECT_EQ(Codes(8), "10C");
        // The fixture's undo subtracts the score held in the move, so zero shows that the record
        // carried the five points.
        EXPECT_EQ(stats().score, 0);
    }
}

TEST_F(TapDragTest, ADropLandsOnTheAcceptingPileItCoversMostAndFliesBackFromNone) {
    // Where the dragged card's centre is let go, from the target's top card or its next place.
    struct Case {
        const char* what;
        std::vector<Pile> table;
        std::string dragged;
        int near;       // the pile the drop point is taken from
        bool fromNext;  // from the place the next card would take, else from the top card
        Vector2 offset;
        int to;  // -1: flies back
    };
    // Columns stand 100 apart, with pile 9 at x -100 and pile 10 at x 0. In the refusal case the
    // offset of -40 puts the card 40 from pile 10 and 60 from pile 9, yet it must land on 9
    // because a black ten does not take a black nine.
    const std::vector<Case> cases = {
        {"over the lower half of the target's top card",
         {{7, "9S"}, {9, "10H"}},
         "9S",
         9,
         false,
         {0, -80},
         9},
        {"over the run a run would make", {{7, "8C 7D 6S 5H 4S"}, {10, "9D"}}, "8C", 10, true, {0, -60}, 10},
        {"over the place below a long column",
         {{7, "5D 4S"}, {11, "3c 4c 5c 6C"}},
         "5D",
         11,
         true,
         {10, -50},
         11},
        {"between two accepting columns, the one it covers more",
         {{7, "9S"}, {9, "4c 5c 6c 10H"}, {10, "10D"}},
         "9S",
         10,
         false,
         {-50, -10},
         10},
        {"a pile that refuses the card is passed over",
         {{7, "9S"}, {9, "10H"}, {10, "10S"}},
         "9S",
         10,
         false,
         {-40, 0},
         9},
        {"beside every pile", {{7, "9S"}, {9, "10H"}}, "9S", 9, false, {0, -400}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTable();
        for (const Pile& p : c.table) Put(p.slot, p.cards);
        // The first pile listed must be the one dragged from, and the dragged card its bottom
        // card, since the whole pile is expected to leave.
        const int from = c.table.front().slot;
        const std::string before = Codes(from);
        CardSlot& near = pile(c.near);
        const Vector3 place =
            c.fromNext ? near.GetEmptyPosition(1).front() : near.GetTopCard()->GetPosition();
        DragCard(c.dragged, place.xy() + c.offset);
        if (c.to < 0) {
            EXPECT_EQ(Codes(from), before);
            EXPECT_EQ(history().Count(), 0);
        } else {
            EXPECT_EQ(Codes(from), "") << "the dragged cards left their pile";
            // The target's own cards differ from case to case, so the check is that the moved run
            // ends the pile, in its old order.
            EXPECT_TRUE(Codes(c.to).ends_with(before)) << Codes(c.to);
        }
    }
}

TEST_F(TapDragTest, ADraggedRunFollowsThePointerAndLandsWhole) {
    Put(7, "9H 8S 7D");
    Put(12, "10S");
    const Vector2 from = Grip(Card("9H"));
    // Sends the pointer events one by one, so that positions can be checked while the run is still
    // held.
    h.PointerDown(from);
    h.PointerMove(from + Vector2{40, -30});
    h.PointerMove(from + Vector2{100, -60});
    h.Step();
    EXPECT_EQ(Card("8S")->GetPosition() - Card("9H")->GetPosition(), (Vector3{0, -50, 0}));
    // The grip stays under the pointer: both moves are measured from the start, so the total shift
    // is (100, -60), not their sum.
    EXPECT_EQ(Grip(Card("9H")), (from + Vector2{100, -60}));
    h.PointerMove(Grip(Card("10S")));
    h.PointerUp(Grip(Card("10S")));
    Settle();
    EXPECT_EQ(Codes(12), "10S 9H 8S 7D");
    EXPECT_EQ(Codes(7), "");
    // Three cards land as one move, so the sound is expected once.
    EXPECT_EQ(Played("place_card-wav"), 1);
}

TEST_F(TapDragTest, ADropAwayFromEveryPileFliesBackAndRecordsNothing) {
    Put(7, "9H 8S 7D");
    Put(12, "10S");
    std::vector<Vector3> before;
    for (const char* c : {"9H", "8S", "7D"}) before.push_back(Card(c)->GetPosition());
    DragCard("9H", {0, -400});
    EXPECT_EQ(Codes(7), "9H 8S 7D");
    int i = 0;
    // Walks the cards in the order their positions were stored, so the index matches the card.
    for (const char* c : {"9H", "8S", "7D"}) EXPECT_EQ(Card(c)->GetPosition(), before[size_t(i++)]) << c;
    EXPECT_EQ(history().Count(), 0);
    EXPECT_EQ(Played("place_card-wav"), 0);
}

}  // namespace
}  // namespace table_test
