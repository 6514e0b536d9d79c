#pragma once
#include <functional>
#include <vector>

#include "table/Move.h"

class CardBase;
class CardSlot;

// One move as the table makes it, every part named: Apply() takes the cards off their pile, hands
// them to the target, turns up the column card they uncover and records the move, scored, in the
// history. Every move goes through here: taps, drops, draws, recycles, auto-play, the magic wand.
struct MovePlan {
    // How the cards reach the target: fly there, are dropped there by a drag, or are put there at
    // once (the caller then moves them itself).
    enum class Arrival { glide, drop, place };

    CardSlot* from = nullptr;
    CardSlot* to = nullptr;
    std::vector<CardBase*> cards{};  // in the order the target takes them
    Arrival arrival = Arrival::glide;
    int stackIndex = -1;   // where the cards lay in `from` when not on its top; undo puts them back
    bool reverse = false;  // undo reverses their order (the stock's draws)
    bool cardFlip = true;  // false: undo turns the cards face down again
    std::function<void()> onArrived{};  // when a glide ends

    Move Apply() const;
};
