/*
 * Checks the text forms of cards, deals and tableaux, and the seeded random deals. Parsers return
 * an empty optional on bad input, and formatting a parsed line gives the canonical text back. A
 * tableau line can parse and still not be a standard tableau, which is a separate check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "solver/Deal.h"

namespace solver {
namespace {

// Dereferences the parse result unchecked, so it may only be given valid names.
Card C(const char* name) {
    return *ParseCard(name);
}

// All 52 cards in suit and rank order, so a card's place in the line is easy to work out by hand.
const char* const sampleLine =
    "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD AH 2H "
    "3H 4H 5H 6H 7H 8H 9H TH JH QH KH AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS";

TEST(CardTest, NamesRoundTripAndRejectJunk) {
    for (int card = 0; card < deckSize; ++card) EXPECT_EQ(ParseCard(CardName(static_cast<Card>(card))), card);
    EXPECT_EQ(CardName(MakeCard(Suit::Hearts, 10)), "TH");
    // In turn: nothing, no suit, 1 in place of A for the ace, an unknown suit, a trailing
    // character and lower case.
    for (const char* bad : {"", "A", "1S", "AX", "ASX", "as"}) EXPECT_FALSE(ParseCard(bad)) << bad;
}

TEST(DealTest, LineDealsRowByRowAndStockInDrawingOrder) {
    const auto deal = ParseDealLine(sampleLine);
    ASSERT_TRUE(deal);
    // Row one gives the first seven cards to columns 1..7, row two the next six to columns 2..7.
    EXPECT_EQ(deal->tableau.columns[0], (std::vector<Card>{C("AC")}));
    EXPECT_EQ(deal->tableau.columns[1], (std::vector<Card>{C("2C"), C("8C")}));
    // The rows have 7, 6, 5, 4, 3, 2 and 1 cards, and column seven takes the last of each: cards
    // 7, 13, 18, 22, 25, 27 and 28 of the line.
    EXPECT_EQ(deal->tableau.columns[6],
              (std::vector<Card>{C("7C"), C("KC"), C("5D"), C("9D"), C("QD"), C("AH"), C("2H")}));
    // The tableau uses 28 cards, leaving 52 - 28 = 24. The stock begins with card 29, the three of
    // hearts.
    ASSERT_EQ(deal->stock.size(), 24u);
    EXPECT_EQ(deal->stock.front(), C("3H"));
    EXPECT_EQ(deal->stock.back(), C("KS"));
    EXPECT_EQ(FormatDealLine(*deal), sampleLine);
}

TEST(DealTest, MalformedDealLinesAreRefused) {
    std::string duplicate = sampleLine;
    // Turns the final KS into a second QS: the count stays 52, but one card is double and one is
    // absent.
    duplicate.replace(duplicate.size() - 2, 2, "QS");
    std::string shortLine = sampleLine;
    // Cuts off " KS", leaving 51 cards. The last case in the loop has 53.
    shortLine.resize(shortLine.size() - 3);
    for (const std::string& line : {duplicate, shortLine, std::string(sampleLine) + " AC"})
        EXPECT_FALSE(ParseDealLine(line));
}

TEST(DealTest, TableauLineReadsSuitCodesAndTolerantSpacing) {
    const char* const example =
        "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 1-2 3-3 "
        "|1-12 2-5 2-3 1-7 0-5 3-13 0-4";
    // Each card is suit code, dash, rank, with 0 for spades, 1 hearts, 2 clubs and 3 diamonds.
    // This is not the order of the Suit values used for the foundations.
    const auto tableau = ParseTableauLine(example);
    ASSERT_TRUE(tableau);
    EXPECT_TRUE(IsStandardTableau(*tableau));
    EXPECT_EQ(tableau->columns[0], (std::vector<Card>{C("2D")}));
    EXPECT_EQ(tableau->columns[1], (std::vector<Card>{C("JS"), C("7C")}));
    EXPECT_EQ(tableau->columns[4][1], C("AS"));
    EXPECT_EQ(tableau->columns[6][5], C("KD"));
    EXPECT_EQ(tableau->columns[2][1], C("QC"));
    EXPECT_EQ(FormatTableauLine(*tableau), example);

    const char* const spaced =
        "3-2  |  0-11   2-7|2-6 2-12 3-4|0-10 3-12 0-9 1-13|1-4 0-1 3-10 2-2 3-9|0-8 2-4 1-10 1-8 1-2 3-3|"
        "1-12 2-5 2-3 1-7 0-5 3-13 0-4 |";
    EXPECT_EQ(ParseTableauLine(spaced), tableau);
    // A suit code of 9 is accepted too and reads as diamonds, just like 3.
    EXPECT_EQ(ParseTableauLine("9-1 |0-2 |0-3 |0-4 |0-5 |0-6 |0-7")->columns[0][0], C("AD"));
}

TEST(DealTest, MalformedTableauLinesAreRefused) {
    for (const char* bad :
         {"0-1 |0-2", "0-1 |0-2 |0-3 |0-4 |0-5 |0-6 |0-7 |0-8", "0-1 |0-2 |0-3 |0-4 |0-5 |0-6 |0x7",
          "0-1 |0-2 |0-3 |0-4 |0-5 |0-6 |0-14", "0-1 |0-2 |0-3 |0-4 |0-5 |0-6 |a-7"}) {
        // The cases are too few columns, too many, a missing dash, a rank above 13 and a suit that
        // is no number.
        EXPECT_FALSE(ParseTableauLine(bad)) << bad;
    }
    // Seven columns of valid cards are enough to parse, but the first holds two cards where a
    // standard tableau has one.
    const auto uneven = ParseTableauLine("0-1 0-2 |0-3 |0-4 |0-5 |0-6 |0-7 |0-8");
    ASSERT_TRUE(uneven);
    EXPECT_FALSE(IsStandardTableau(*uneven));
}

TEST(DealTest, RandomDealsAreFixedBySeedAndUseEveryCardOnce) {
    const Deal deal = RandomDeal(42);
    EXPECT_EQ(RandomDeal(42), deal);
    EXPECT_NE(RandomDeal(43), deal);
    EXPECT_TRUE(IsStandardTableau(deal.tableau));
    auto stock = deal.stock;
    std::sort(stock.begin(), stock.end());
    // The sorted stock must equal the cards the tableau leaves over, which rules out both
    // duplicates and losses.
    EXPECT_EQ(stock, StockCards(deal.tableau));

    const Deal restocked = WithRandomStock(deal.tableau, 7);
    EXPECT_EQ(restocked, WithRandomStock(deal.tableau, 7));
    EXPECT_EQ(restocked.tableau, deal.tableau);
    auto restock = restocked.stock;
    std::sort(restock.begin(), restock.end());
    EXPECT_EQ(restock, StockCards(deal.tableau));
}

}  // namespace
}  // namespace solver
