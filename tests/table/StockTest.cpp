/*
 * Taps the stock (pile 6) and checks what lands in the waste (pile 5): order, facing, fan places,
 * score, move count and what undo restores. The tests lay out their own cards with Put, act
 * through the fixture's tap helpers, which run the table on until it rests, then compare piles as
 * strings where upper case is face up.
 */
#include "TableFixture.h"

namespace table_test {
namespace {

using StockTest = TableFixture;

TEST_F(StockTest, ADrawTakesUpToTheDrawSettingAndUndoRestoresTheStockOrder) {
    struct Case {
        int mode;
        std::string stock;
        std::string waste;
        std::string stockAfter;
        const char* sound;
    };
    // With three cards asked for, a stock of two gives both and still plays the three-card sound,
    // while a lone card plays the one-card sound.
    const Case cases[] = {
        {1, "3c 4c 5c 6c", "3C", "4c 5c 6c", "draw_card1-wav"},
        {3, "3c 4c 5c 6c", "3C 4C 5C", "6c", "draw_card3-wav"},
        {3, "3c 4c", "3C 4C", "", "draw_card3-wav"},
        {3, "3c", "3C", "", "draw_card1-wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock + " in draw " + std::to_string(c.mode));
        ClearTable();
        GameSetting::Instance()->cardMode = c.mode;
        Put(6, c.stock);
        // The cases share one fixture and two of them share a sound, so the count is taken
        // relative to this moment.
        const int sounds = Played(c.sound);
        TapStock();
        EXPECT_EQ(Codes(5), c.waste);
        EXPECT_EQ(Codes(6), c.stockAfter);
        EXPECT_EQ(Played(c.sound), sounds + 1);
        // Stops the test before the next lines would use a null top card.
        ASSERT_TRUE(waste().GetTopCard());
        EXPECT_EQ(waste().GetTopCard()->GetPosition(), waste().rightSlot);
        EXPECT_TRUE(waste().GetTopCard()->clickable);
        EXPECT_EQ(stats().score, 0);
        EXPECT_EQ(stats().moves, 1);
        Undo();
        EXPECT_EQ(Codes(6), c.stock);
        EXPECT_EQ(Codes(5), "");
        // The stock's top is the first card of its list, not the last, so 3C is drawn first and
        // must be back in front.
        EXPECT_EQ(stock().GetTopCard(), Card("3C"));
        // The undo counts as a move of its own: one for the draw, one for taking it back.
        EXPECT_EQ(stats().moves, 2);
    }
}

TEST_F(StockTest, TappingTheEmptyStockTurnsTheWasteOverForFivePointsAndUndoRestoresTheFan) {
    Put(5, "3C 4C 5C");
    TapStock();
    // The order is kept: 3C, the bottom of the waste, becomes the next card to draw.
    EXPECT_EQ(Codes(6), "3c 4c 5c");
    EXPECT_EQ(stock().GetTopCard(), Card("3C"));
    EXPECT_EQ(Codes(5), "");
    EXPECT_EQ(stats().score, 5);
    Undo();
    EXPECT_EQ(Codes(5), "3C 4C 5C");
    EXPECT_EQ(Codes(6), "");
    EXPECT_EQ(stats().score, 0);
    EXPECT_EQ(Card("5C")->GetPosition(), waste().rightSlot);
    EXPECT_EQ(Card("4C")->GetPosition(), waste().centerSlot);
    EXPECT_EQ(Card("3C")->GetPosition(), waste().leftSlot);
}

TEST_F(StockTest, OneWasteCardIsNotTurnedOver) {
    Put(5, "3C");
    TapStock();
    EXPECT_EQ(Codes(5), "3C");
    // A refused turnover must leave no record, or an undo would have something to reverse.
    EXPECT_EQ(history().Count(), 0);
}

TEST_F(StockTest, TheWasteShowsShadowsOnItsTopThreeAndOnlyItsTopCardCanBePlayed) {
    Put(5, "9D 8D 7D 6D 5D");
    Put(7, "6S");
    for (const char* c : {"9D", "8D"}) EXPECT_FALSE(Card(c)->frontShadow()->activeSelf()) << c;
    for (const char* c : {"7D", "6D", "5D"}) EXPECT_TRUE(Card(c)->frontShadow()->activeSelf()) << c;
    EXPECT_FALSE(Card("6D")->clickable);
    TapCard("5D");
    EXPECT_EQ(Codes(7), "6S 5D");
    // With 5D gone the fan moves up by one: 6D takes the right slot and 7D the centre.
    EXPECT_EQ(Card("6D")->GetPosition(), waste().rightSlot);
    EXPECT_EQ(Card("7D")->GetPosition(), waste().centerSlot);
    EXPECT_TRUE(Card("6D")->clickable);
    EXPECT_EQ(stats().score, 5);
}

}  // namespace
}  // namespace table_test
