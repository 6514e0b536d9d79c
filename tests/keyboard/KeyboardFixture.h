#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "../hints/TableFixture.h"
#include "engine/Platform.h"
#include "flow/TableKeyboard.h"

namespace keyboard_testing {

using engine::Key;
using hint_testing::Placed;

enum Suit { D = 0, H = 1, S = 2, C = 3 };
// Tab order: the stock, the waste, four foundations, seven columns.
enum PileIndex { kStock = 0, kWaste = 1, kSite0 = 2, kColumn0 = 6 };

// A dealt game played from the keyboard, on a table a test may lay out itself.
class KeyboardTest : public hint_testing::HintTest {
  protected:
    void SetUp() override {
        HintTest::SetUp();
        keys_ = game().GetComponent<TableKeyboard>();
        ASSERT_NE(keys_, nullptr);
    }
    TableKeyboard& keys() { return *keys_; }
    // A key pressed and released, a frame each.
    void Press(Key key, bool shift = false) {
        engine::PlatformEvent e;
        e.key = key;
        e.shift = shift;
        e.type = engine::PlatformEvent::Type::KeyDown;
        h.platform().Push(e);
        h.Step();
        e.type = engine::PlatformEvent::Type::KeyUp;
        h.platform().Push(e);
        h.Step();
    }
    void PressTimes(Key key, int times, bool shift = false) {
        for (int i = 0; i < times; ++i) Press(key, shift);
    }
    // The first key only shows the focus; this one moves nothing.
    void ShowFocus() {
        if (!keys().frame().shown()) Press(Key::Left);
        h.Step();
    }
    // The focused pile's index in the Tab order; -1 while the focus is on a button.
    int Focus() {
        if (keys().screenFocus().focused()) return -1;
        const std::vector<CardSlot*> piles = keys().Piles();
        return int(std::find(piles.begin(), piles.end(), keys().focusedPile()) - piles.begin());
    }
    // Tabs forward from wherever the focus is to the pile of that index.
    void TabTo(int pile) {
        for (int i = 0; i < 40 && Focus() != pile; ++i) Press(Key::Tab);
        ASSERT_EQ(Focus(), pile);
    }
    // Runs until nothing on the table moves, or the game is won.
    void Rest() {
        ASSERT_TRUE(h.RunUntil(
            [this] { return game().isWin || (!TableKeyboard::Busy(game()) && !AnyCardMoving()); }, 600));
        h.Step(2);
    }
    bool AnyCardMoving() {
        return std::any_of(game().deck.begin(), game().deck.end(),
                           [](const CardBase* c) { return c->state != CardBase::State::ide; });
    }

  private:
    TableKeyboard* keys_ = nullptr;
};

}  // namespace keyboard_testing
