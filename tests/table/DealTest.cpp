/*
 * Runs deals through DealCardsAni frame by frame and checks their course and the table they leave;
 * a last test reads deal lines alone. Deal starts the dealer, with a listed round or with none for
 * a random deal, and notes the card counts after each frame in three vectors. The tests go through
 * these vectors once the deal is over.
 */
#include "TableFixture.h"
#include "table/CardSolvableRound.h"
#include "table/DealCardsAni.h"

namespace table_test {
namespace {

class DealTest : public TableFixture {
  protected:
    DealCardsAni& dealer() {
        // Made on first use and kept, so finish() before and after Deal speaks of the same dealer.
        if (!dealer_) dealer_ = engine::GameObject::Create("Dealer")->AddComponent<DealCardsAni>();
        return *dealer_;
    }
    // Runs a deal to its end, noting per frame how many cards the columns hold and which tops are up.
    void Deal(std::optional<CardSolvableRound> round) {
        dealer().StartDeal(deck, &stock(), MoveRule::Instance()->GetCardAnchor(), std::move(round));
        // The limit of 200 frames keeps a deal that never ends from hanging the test.
        for (int frame = 0; frame < 200 && !dealer().finish(); ++frame) {
            // The first pass takes no step, so it notes what StartDeal itself has already laid.
            if (frame > 0) h.Step();
            int dealt = 0, up = 0, leadingUp = 0;
            for (const CardAnchor* column : MoveRule::Instance()->GetCardAnchor()) {
                dealt += column->Count();
                // GetTopCard gives null for an empty column, hence the check before flip is read.
                const bool turned = column->GetTopCard() && column->GetTopCard()->flip;
                if (turned) ++up;
                if (turned && leadingUp == up - 1) ++leadingUp;
            }
            EXPECT_EQ(leadingUp, up) << "the turned columns are not the leftmost ones";
            dealtByFrame.push_back(dealt);
            upByFrame.push_back(up);
            stockByFrame.push_back(stock().Count());
        }
    }
    // The same index means the same frame in all three.
    std::vector<int> dealtByFrame, upByFrame, stockByFrame;

  private:
    DealCardsAni* dealer_ = nullptr;
};

TEST_F(DealTest, ARandomDealGivesOneCardPerFrameThenFillsTheStockThenTurnsTheColumnsLeftToRight) {
    // A dealer that has not started yet counts as finished.
    EXPECT_TRUE(dealer().finish());
    Deal(std::nullopt);
    ASSERT_TRUE(dealer().finish());
    EXPECT_EQ(Played("new_deal-wav"), 4);
    int previous = 0;
    for (size_t f = 0; f < dealtByFrame.size(); ++f) {
        // `previous` starts at 0, so the first frame too may lay one card at most.
        EXPECT_LE(dealtByFrame[f] - previous, 1) << "frame " << f;
        previous = dealtByFrame[f];
    }
    // 1 + 2 + ... + 7 = 28 cards in the columns, which leaves 52 - 28 = 24 for the stock.
    EXPECT_EQ(previous, 28);
    EXPECT_EQ(stock().Count(), 24);
    for (size_t f = 0; f < upByFrame.size(); ++f)
        if (upByFrame[f] > 0) {
            // As soon as a top is up, the columns must be complete and the stock full, which fixes
            // the order of the phases.
            EXPECT_EQ(dealtByFrame[f], 28);
            EXPECT_EQ(stockByFrame[f], 24);
        }
    const std::vector<CardAnchor*> columns = MoveRule::Instance()->GetCardAnchor();
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i]->Count(), int(i) + 1);
        EXPECT_TRUE(columns[i]->GetTopCard()->flip);
        if (i > 0) {
            EXPECT_FALSE(columns[i]->GetLastCard()->flip);
        }
    }
    // The tops turn one column at a time: every count from 1 to 7 is seen.
    for (int up = 1; up <= 7; ++up)
        EXPECT_NE(std::find(upByFrame.begin(), upByFrame.end(), up), upByFrame.end()) << up;
}

TEST_F(DealTest, ASolvableDealPutsExactlyTheListedCardsOnEachColumn) {
    // Bars part the columns and each piece is suit-rank, with 0 spades, 1 hearts, 2 clubs and 3
    // diamonds: "3-2" is the 2D expected on pile 7.
    const std::string line =
        "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 1-2 3-3 "
        "|1-12 2-5 2-3 1-7 0-5 3-13 0-4";
    std::optional<CardSolvableRound> round =
        CardSolvableRound::FromLine(line, 12, CardSolvableRound::RoundType::normal);
    ASSERT_TRUE(round);
    Deal(round);
    EXPECT_EQ(Codes(7), "2D");
    // Within a column the line runs from the bottom card to the top one, and only the top is
    // turned up.
    EXPECT_EQ(Codes(8), "js 7C");
    EXPECT_EQ(Codes(13), "qh 5c 3c 7h 5s kd 4S");
    EXPECT_EQ(stock().Count(), 24);
}

TEST(CardSolvableRound, ReadsDealLines) {
    using Round = CardSolvableRound;
    // Extra spaces do not matter, and the closing bar opens a third, empty column. The id is "d"
    // for daily or "n" for normal, followed by the number.
    std::optional<Round> round = Round::FromLine("  0-1   3-13 | 2-12|", 7, Round::RoundType::daily);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->roundId, "d7");
    ASSERT_EQ(round->cardList.size(), 3u);
    ASSERT_EQ(round->cardList[0].size(), 2u);
    EXPECT_EQ(round->cardList[0][0].suit, Suit::Spades);
    EXPECT_EQ(round->cardList[0][0].rank, 1);
    EXPECT_EQ(round->cardList[0][1].suit, Suit::Diamonds);
    EXPECT_EQ(round->cardList[0][1].rank, 13);
    EXPECT_EQ(round->cardList[1][0].suit, Suit::Clubs);
    EXPECT_TRUE(round->cardList[2].empty());
    EXPECT_EQ(Round::FromLine("1-4", 3, Round::RoundType::normal)->roundId, "n3");
    // A missing rank, a suit that is no number, no dash, and one part too many; a single bad piece
    // refuses the whole line.
    for (const char* bad : {"1-", "x-2", "12", "1-2-3"})
        EXPECT_FALSE(Round::FromLine(bad, 1, Round::RoundType::normal)) << bad;
}

}  // namespace
}  // namespace table_test
