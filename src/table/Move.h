#pragma once
#include <string>

#include "engine/Records.h"

// One recorded move between two piles, by slot index, with the points it earned.
struct Move {
    int from = 0;
    int to = 0;
    int count = 0;
    bool flip = false;     // the origin's new top card was turned face up
    bool cardFlip = true;  // false: undo turns the moved cards face down
    int score = 0;
    bool reverse = false;  // undo reverses the order of the returning cards
    int stackIndex = -1;   // where undo re-inserts the cards in the origin; -1 on top

    static Move CreateMove(int from, int to, int count, bool flip, int score, bool reverse, int stackIndex,
                           bool cardFlip);
    std::string ToString() const;

    RECORD_MEMBERS(Move, from, to, count, flip, cardFlip, score, reverse, stackIndex)
};
