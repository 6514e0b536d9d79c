#pragma once
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/ui/FocusFrame.h"
#include "engine/ui/KeyboardNavigation.h"

class CardBase;
class CardSlot;
class GameControl;

// Keyboard play at the card table. A focus lies on one pile at a time (on its top card, on the
// first card of a column's run, or on its empty place) and moves with the arrow keys by where the
// piles lie on the screen, and with Tab / Shift+Tab through stock, waste, foundations and columns,
// then the buttons on the table's screen (bars, notices). In a column, Up and Down choose the
// run's first card among the face-up cards. Space taps the focused card (the stock too); Enter
// picks the card or run up, and a second Enter drops it on the focused pile by the rules of a drag
// (a refused drop shakes). While a screen lies over the table, its buttons take the keys instead.
// Table keys are ignored while cards move, a deal or auto-complete runs, or the game is won.
// A pick only shows (nothing on the table changes until the drop); it ends when the table changes
// under it (a move, an undo, a deal, a new layout), when a screen opens, or on a touch.
class TableKeyboard : public engine::Behaviour {
  public:
    // The Tab order: stock, waste, foundations, columns.
    std::vector<CardSlot*> Piles() const;
    CardSlot* focusedPile() const;
    // The card a tap or a pick would take: a column's run begins here; none on an empty pile.
    CardBase* focusedCard() const;
    // The first of the picked cards; none without a pick.
    CardBase* pickedCard() const { return pick_ ? pick_->card : nullptr; }
    // The frame on the table, when it shows.
    const engine::FocusFrame& frame() const { return frame_; }
    const engine::KeyboardNavigation& screenFocus() const { return screens_; }
    // Ends a pick; false when there was none (Escape is then the back key).
    bool CancelPick();
    // Cards are moving or the game plays itself: the table takes no key.
    static bool Busy(const GameControl& game);

    void Update() override;
    void LateUpdate() override;

  private:
    struct Pick {
        CardSlot* pile = nullptr;
        CardBase* card = nullptr;
        std::vector<CardBase*> cards;  // the card and those above it, lifted
        int revision = 0;              // the move history's at the pick
        engine::Vector3 pileAt;        // where the pile lay
    };

    static GameControl* Game();
    // A screen lies over the table: a tap at its centre would land on the user interface.
    static bool TableCovered();
    void TableKeys(GameControl& game);
    void FocusPile(int index, bool deepest = false);
    void MoveToward(engine::Vector2 direction);
    // Up and Down in a column first walk its run; false when the focus is to leave the pile.
    bool WalkRun(bool up);
    void Tap();
    void PickOrDrop();
    void Drop(CardSlot& target);
    bool PickHolds(const GameControl& game) const;
    void Lift(bool up) const;
    int FaceUpRun(const CardSlot& pile) const;
    engine::Rect FocusRect(const GameControl& game) const;

    int pile_ = 0;        // index in Piles()
    int depth_ = 1;       // cards from the focused one to the top of a column
    bool shown_ = false;  // the keyboard is in use: a touch hides the focus until the next key
    std::optional<Pick> pick_;
    engine::FocusFrame frame_;
    engine::KeyboardNavigation screens_;
};
