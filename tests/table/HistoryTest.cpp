/*
 * Checks what MoveHistory does to the score, the move count and its own saved text. Moves name
 * piles by index: in these tests 0 to 2 are foundations, 5 is the waste, 6 the stock and 7 to 9
 * are columns. Add books the points, undo takes some of them back, and FromJsonString accepts a
 * list only if it fits the given card counts per pile.
 */
#include "TableFixture.h"

namespace table_test {
namespace {

using HistoryTest = TableFixture;

TEST_F(HistoryTest, EachKindOfMoveEarnsItsPoints) {
    struct Case {
        const char* what;
        int from, to;
        bool flip;
        int points;
    };
    // Turning a column's card adds 5 to the move's own points: 10 + 5 = 15 onto a foundation, 0 +
    // 5 onto another column.
    const Case cases[] = {
        {"waste to foundation", 5, 2, false, 15},
        {"column to foundation", 8, 0, false, 10},
        {"column to foundation, turning", 8, 0, true, 15},
        {"waste to column", 5, 9, false, 5},
        {"column to column", 7, 9, false, 0},
        {"column to column, turning", 7, 9, true, 5},
        {"foundation to column", 1, 9, false, -10},
        {"foundation to foundation", 1, 2, false, 0},
        {"draw", 6, 5, false, 0},
        {"recycle", 5, 6, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stats().Reset();
        // Starting from 20 leaves room for the -10, as the score does not drop below 0.
        stats().score = 20;
        history().Add(Move::CreateMove(c.from, c.to, 1, c.flip, 0, false, -1, true));
        EXPECT_EQ(history().Get().back().score, c.points);
        EXPECT_EQ(stats().score, 20 + c.points);
        EXPECT_EQ(stats().moves, 1);
    }
}

TEST_F(HistoryTest, UndoTakesBackOnlyPositivePointsAndCountsAsAMove) {
    Put(0, "AC 2C 3C");
    Put(8, "4H");
    // Less than the 10 points the move costs: the score stops at 0 although the move itself
    // records -10.
    stats().score = 5;
    TapCard("3C");
    EXPECT_EQ(Codes(8), "4H 3C");
    EXPECT_EQ(history().Get().back().score, -10);
    EXPECT_EQ(stats().score, 0);
    Undo();
    EXPECT_EQ(Codes(0), "AC 2C 3C");
    // Undoing a move with negative points gives nothing back; otherwise the score would be 10
    // here.
    EXPECT_EQ(stats().score, 0);
    EXPECT_EQ(stats().moves, 2);
    const int moves = stats().moves;
    // With the list empty Pop fails, and the failed undo is not counted as a move.
    EXPECT_FALSE(history().Pop());
    EXPECT_EQ(stats().moves, moves);
}

TEST_F(HistoryTest, TheListRoundTripsAsTextAndLoadsOnlyWhereItsMovesCanBeUndone) {
    history().Add(Move::CreateMove(7, 0, 1, true, 0, false, 3, false));
    const std::string text = history().ToJsonString();
    EXPECT_EQ(
        text,
        R"([{"from":7,"to":0,"count":1,"flip":true,"cardFlip":false,"score":15,"reverse":false,"stackIndex":3}])");
    history().Clear();
    // One count per pile, as the table stands after the move.
    std::vector<int> counts(14, 0);
    counts[0] = 1;  // the moved card on its foundation
    // With three cards left in the origin, 3 is the highest insertion point that fits; the list
    // below tries 4.
    counts[7] = 3;
    ASSERT_TRUE(history().FromJsonString(text, counts));
    EXPECT_EQ(history().Get().back().stackIndex, 3);

    struct Case {
        const char* what;
        std::string text;
    };
    // The last case is checked from the newest move back: undoing it takes the only card off pile
    // 0, so the older move finds none there.
    const Case refused[] = {
        {"not a list", "{"},
        {"a card that is not on its target", R"([{"from":7,"to":1,"count":1}])"},
        {"more cards than the target holds", R"([{"from":7,"to":0,"count":2}])"},
        {"a slot that does not exist", R"([{"from":14,"to":0,"count":1}])"},
        {"no cards", R"([{"from":7,"to":0,"count":0}])"},
        {"an insertion point past the origin's top", R"([{"from":7,"to":0,"count":1,"stackIndex":4}])"},
        {"an older move that the newer one's undo leaves impossible",
         R"([{"from":8,"to":0,"count":1},{"from":7,"to":0,"count":1}])"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(history().FromJsonString(c.text, counts));
        // A refused text leaves the list loaded before in place.
        EXPECT_EQ(history().Count(), 1);
    }
}

}  // namespace
}  // namespace table_test
