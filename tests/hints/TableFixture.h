#pragma once
#include <initializer_list>

#include "../flow/FlowFixture.h"
#include "screens/UIHint.h"
#include "table/HintMoveCtrl.h"

namespace hint_testing {

// A card placed by a test: suit, rank, face up.
struct Placed {
    int suit;
    int rank;
    bool up = true;
};

// A dealt game whose table a test replaces with a small arrangement of its own.
class HintTest : public flow_testing::FlowTest {
  protected:
    void SetUp() override {
        Settle();
        Clear();
    }
    void Put(CardSlot* pile, std::initializer_list<Placed> cards) {
        for (const Placed& p : cards) {
            CardBase* card = Card(p.suit, p.rank);
            card->Flip(p.up, false);
            pile->AddCards({card});
        }
        pile->Refresh();
    }
    CardAnchor* Column(int i) { return game().cardAnchorList[size_t(i)]; }
    UIHint& hint() { return *game().uiHint; }
    HintMoveCtrl& flight() { return *game().hintCtrl; }
};

}  // namespace hint_testing
