/*
 * Builds move records and words them for log messages.
 */
#include "table/Move.h"

Move Move::CreateMove(int from, int to, int count, bool flip, int score, bool reverse, int stackIndex,
                      bool cardFlip) {
    // The values follow the member order, where cardFlip comes before score.
    return Move{from, to, count, flip, cardFlip, score, reverse, stackIndex};
}

std::string Move::ToString() const {
    return "Move from = " + std::to_string(from) + ", to = " + std::to_string(to) +
           ", flip = " + (flip ? "true" : "false");
}
