#pragma once
#include <optional>

#include "solver/Position.h"

namespace solver {

// A careful human player: sees only face-up cards (the waste top among them, and how many cards
// lie face down), never undoes, and chooses by fixed preferences, so the same position always
// gets the same move. In order: safe foundation moves; moves that turn up a face-down card (the
// column with most face-down cards first); the waste top home or onto the tableau; any card home;
// shifting a run to free a card for its foundation; emptying a column for a waiting king; drawing.
class PlayerModel {
  public:
    explicit PlayerModel(DrawMode mode) : mode_(mode) {}

    // The move chosen in `position`, or nothing when there is nothing left to try.
    std::optional<Move> Choose(const Position& position) const;

    // Plays from `start` until won, stuck, or a whole pass through the stock brought no progress.
    bool Wins(Position start) const;

  private:
    DrawMode mode_;
};

}  // namespace solver
