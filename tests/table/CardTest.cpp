/*
 * Checks how cards look and how piles hold and store them. The first tests compare sprite names
 * with the parts of each card's two styles, then count what the headless renderer drew in its last
 * frame. The later ones fill piles from card codes, where lower case means face down and upper
 * case face up, and check the order of the cards and their JSON text.
 */
#include "TableFixture.h"
#include "engine/Template.h"
#include "engine/ui/SpriteRenderer.h"

namespace table_test {
namespace {

using CardTest = TableFixture;

TEST(CardSpriteNames, SuitNamesGoInWholeAndRanksTakeTwoDigits) {
    EXPECT_EQ(CardBase::FormatSpriteName(CardBase::suitSprite, Suit::Hearts), "Card-Color-Hearts");
    EXPECT_EQ(CardBase::FormatSpriteName(CardBase::cardBlackNum, 7), "Card-Black-Num-07");
    EXPECT_EQ(CardBase::FormatSpriteName(CardBase::cardRedNumS2, 12), "Card-Red-Num-12-s2");
    EXPECT_EQ(CardBase::FormatSpriteName(CardBase::cardKingS2, Suit::Clubs), "Card-Texture-KingClubs-s2");
}

TEST_F(CardTest, EachStyleShowsThePiecesOfItsCard) {
    struct Case {
        std::string card;
        std::string number, pip, centre;
    };
    // Number cards repeat the pip in the centre, while the jack and the king have a picture there.
    const Case cases[] = {
        {"7H", "Card-Red-Num-07", "Card-Color-Hearts", "Card-Color-Hearts"},
        {"10S", "Card-Black-Num-10", "Card-Color-Spades", "Card-Color-Spades"},
        {"JD", "Card-Red-Num-11", "Card-Color-Diamonds", "Card-Texture-JackDiamonds"},
        {"KC", "Card-Black-Num-13", "Card-Color-Clubs", "Card-Texture-KingClubs"},
    };
    for (const Case& c : cases) {
        const CardBase* card = Card(c.card);
        // Both styles hang on the card at once; style 1 uses the same names with "-s2" added.
        for (int style = 0; style < 2; ++style) {
            const std::string suffix = style == 0 ? "" : "-s2";
            SCOPED_TRACE(c.card + suffix);
            EXPECT_EQ(card->cardNumberStyle[size_t(style)]->sprite->name, c.number + suffix);
            EXPECT_EQ(card->cardColorStyle[size_t(style)]->sprite->name, c.pip + suffix);
            EXPECT_EQ(card->cardColorBigStyle[size_t(style)]->sprite->name, c.centre + suffix);
        }
    }
    EXPECT_EQ(Card("KC")->width(), 94);
    EXPECT_EQ(Card("KC")->height(), 130);
}

TEST_F(CardTest, TheRendererDrawsTheActiveStyleWithTheBackOverAFaceDownCard) {
    Put(7, "5s QH");
    // Reads the last frame anew on each call, so a change shows up only after a step has drawn it.
    auto drawn = [&](const std::string& name) {
        const auto& frame = h.platform().headlessRenderer().lastFrame();
        return std::count_if(frame.begin(), frame.end(), [&](const auto& r) { return r.name == name; });
    };
    EXPECT_EQ(drawn("Card-Texture-QueenHearts"), 1);
    // All 52 cards draw a front. The queen alone lies face up, so 51 backs are drawn and hers is
    // the one shadow.
    EXPECT_EQ(drawn("Card-Front"), 52);
    EXPECT_EQ(drawn("Card-Back-BG-01"), 52 - 1);
    EXPECT_EQ(drawn("Card-Shadow"), 1);

    GameSetting::Instance()->style = 1;
    // Only the queen is restyled, given the new back and turned down, hence the single count for
    // that back below.
    Card("QH")->SetStyle(1);
    Card("QH")->SetCardBack("Card-Back-BG-03");
    Card("QH")->Flip(false, false);
    h.Step();
    EXPECT_EQ(drawn("Card-Texture-QueenHearts"), 0);
    EXPECT_EQ(drawn("Card-Texture-QueenHearts-s2"), 1);
    EXPECT_EQ(drawn("Card-Back-BG-03"), 1);
    EXPECT_EQ(drawn("Card-Shadow"), 0);
}

TEST_F(CardTest, TheCardAndPileTemplatesAreSound) {
    // Only faults that name a card template fail the test here, whereas the list of bind errors
    // must be empty altogether.
    for (const std::string& fault : engine::Templates::ValidateAll())
        EXPECT_EQ(fault.find("Prefabs/Card"), std::string::npos) << fault;
    EXPECT_TRUE(engine::Templates::bindErrors().empty());
}

TEST_F(CardTest, TopCardIsTheTakeableOneInEveryPile) {
    Put(6, "3c 4c 5c");
    Put(7, "9d 8S");
    // The stock is taken from the front: the first card put there is its top card and its last
    // card too. In a column the top is the card put last, and GetLastCard gives the first.
    EXPECT_EQ(stock().GetTopCard(), Card("3C"));
    EXPECT_EQ(stock().GetLastCard(), Card("3C"));
    EXPECT_EQ(pile(7).GetTopCard(), Card("8S"));
    EXPECT_EQ(pile(7).GetLastCard(), Card("9D"));
    EXPECT_EQ(pile(0).GetTopCard(), nullptr);
}

TEST_F(CardTest, PileTextRoundTripsCardsOrderAndFaces) {
    Put(9, "kd 2c QH JS");
    const std::string text = pile(9).ToJsonString();
    // rfind from position 0 finds only a match at the very start, so this is a prefix check.
    EXPECT_EQ(text.rfind(R"({"anchorIndex":9,"cards":[{"suit":0,"rank":13,"flip":false},)", 0), 0u);
    pile(9).Clear();
    ASSERT_TRUE(pile(10).FromJsonString(text, deck));
    EXPECT_EQ(Codes(10), "kd 2c QH JS");
    // Pile 10 keeps its own index instead of the 9 in the text; from the first comma on both texts
    // are the same.
    EXPECT_EQ(pile(10).ToJsonString(), R"({"anchorIndex":10)" + text.substr(text.find(',')));
    EXPECT_EQ(CardSlot().ToJsonString(), R"({"anchorIndex":0,"cards":[]})");
}

TEST_F(CardTest, UnreadablePileTextChangesNothing) {
    // No JSON at all, a rank above 13, and the same card twice.
    for (const char* text :
         {"not json", R"({"anchorIndex":7,"cards":[{"suit":1,"rank":14,"flip":true}]})",
          R"({"anchorIndex":7,"cards":[{"suit":1,"rank":4,"flip":true},{"suit":1,"rank":4,"flip":true}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(pile(7).FromJsonString(text, deck));
        // In the last text the first card is readable by itself, yet it must not stay behind in
        // the pile.
        EXPECT_EQ(pile(7).Count(), 0);
    }
}

}  // namespace
}  // namespace table_test
