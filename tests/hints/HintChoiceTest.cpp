/*
 * Checks which move ShowHint picks when several, one or none are possible, by running a list of
 * small tables through one dealt game. Each round clears the table, lets the case lay its piles,
 * asks for the hint and compares what appears: copies in flight, a glow on the stock, or nothing.
 * The round then waits for a flight to end and hides the hint, so that the next case starts
 * without marks.
 */
#include <functional>
#include <string>

#include "TableFixture.h"
#include "screens/UIHint.h"

namespace hint_testing {
namespace {

enum Suit { D = 0, H = 1, S = 2, C = 3 };

// What a requested hint shows.
struct Expected {
    // The two members below are read only for Flight, so the other kinds leave them at their
    // defaults.
    enum Kind { Flight, StockGlow, Nothing } kind;
    Placed card{};              // the card that flies first
    bool toFoundation = false;  // where it flies: a foundation, else a column
};

class HintChoice;

struct Case {
    std::string name;
    std::function<void(HintChoice&)> arrange;
    Expected expected;
};

// The case lambdas reach the fixture through a HintChoice&, and C++ does not let the derived test
// body use protected members through a base reference. The using declarations therefore make Put
// and Column public.
class HintChoice : public HintTest {
  public:
    void Arrange(const Case& c) { c.arrange(*this); }
    CardDeck* stock() { return game().cardDeck; }
    CardDraw* waste() { return game().cardDraw; }
    using HintTest::Column;
    using HintTest::Put;
};

TEST_F(HintChoice, PicksTheFirstUsefulMoveInItsOrder) {
    const Case cases[] = {
        {"a column's card to a foundation before the waste's and before column moves",
         [](HintChoice& t) {
             // Three moves are open at once here: the nine of clubs onto the ten of hearts, and
             // either ace to a foundation. The expected ace of hearts shows which source is looked
             // at first.
             t.Put(t.Column(0), {{C, 9}});
             t.Put(t.Column(1), {{H, 10}});
             t.Put(t.Column(2), {{H, 1}});
             t.Put(t.waste(), {{S, 1}});
         },
         {Expected::Flight, {H, 1}, true}},
        {"the waste's card to a foundation before column moves",
         [](HintChoice& t) {
             t.Put(t.Column(0), {{C, 9}});
             t.Put(t.Column(1), {{H, 10}});
             t.Put(t.waste(), {{S, 1}});
         },
         {Expected::Flight, {S, 1}, true}},
        {"a face-up run onto a card",
         [](HintChoice& t) {
             t.Put(t.Column(0), {{C, 5, false}, {H, 9}, {S, 8}});
             t.Put(t.Column(3), {{C, 10}});
         },
         {Expected::Flight, {H, 9}, false}},
        {"a run that only an empty column takes is not hinted: the stock glows",
         [](HintChoice& t) {
             // The king could move to one of the empty columns and uncover the two of clubs, yet
             // the stock is expected to glow. The next case has a king on the waste, where the
             // same kind of move is hinted.
             t.Put(t.Column(0), {{C, 2, false}, {H, 13}});
             t.Put(t.stock(), {{D, 5, false}});
         },
         {Expected::StockGlow}},
        {"a waste card may go to an empty column",
         [](HintChoice& t) {
             t.Put(t.waste(), {{S, 13}});
         },
         {Expected::Flight, {S, 13}, false}},
        {"an empty stock with a waste glows on the stock's place",
         [](HintChoice& t) {
             t.Put(t.waste(), {{H, 5}});
         },
         {Expected::StockGlow}},
        {"no stock and no waste: no hint", [](HintChoice&) {}, {Expected::Nothing}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Arrange(c);
        h.Step(2);
        game().ShowHint();
        switch (c.expected.kind) {
            case Expected::Flight:
                ASSERT_TRUE(game().autoPlaying) << "copies fly";
                ASSERT_FALSE(flight().cardList.empty());
                EXPECT_EQ(int(flight().cardList.front()->suit), c.expected.card.suit);
                EXPECT_EQ(flight().cardList.front()->rank, c.expected.card.rank);
                ASSERT_NE(flight().sourceSlot, nullptr);
                // Despite its name, sourceSlot holds the pile the copies fly to: in the first case
                // the ace leaves a column, and a CardSite is expected here.
                EXPECT_EQ(dynamic_cast<CardSite*>(flight().sourceSlot) != nullptr, c.expected.toFoundation);
                break;
            case Expected::StockGlow:
                EXPECT_TRUE(hint().IsShowing());
                EXPECT_TRUE(hint().playAni) << "a glow, no flight";
                EXPECT_FALSE(game().autoPlaying);
                EXPECT_EQ(hint().transform().position().xy(), stock()->GetEmptyPosition(1).front().xy());
                break;
            case Expected::Nothing:
                EXPECT_FALSE(hint().IsShowing());
                EXPECT_FALSE(game().autoPlaying);
                break;
        }
        // Returns at once if nothing flies. A glow would otherwise still be showing in the next
        // round, and the last case expects no hint at all.
        ASSERT_TRUE(h.RunUntil([this] { return !game().autoPlaying; }));
        hint().Show(false);
    }
}

}  // namespace
}  // namespace hint_testing
