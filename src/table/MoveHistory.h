#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/Singleton.h"
#include "table/Move.h"

// The undo list of the game in memory; adding a move scores it.
class MoveHistory : public Singleton<MoveHistory> {
  public:
    static constexpr const char* saveDataName = "MoveHistory";

    std::vector<Move> moveList;  // oldest first

    // Scores the move into the running figures, keeps its points on it and appends it.
    void Add(Move move);
    // The newest move, removed; counts as a move. None when the list is empty.
    std::optional<Move> Pop();
    int Count() const { return int(moveList.size()); }
    void Clear();
    std::vector<Move>& Get() { return moveList; }
    // Changes with every move added or popped and every change of the whole list.
    int revision() const { return revision_; }

    std::string ToJsonString() const;
    // False, with the list unchanged, for text that is not a list of moves or whose moves cannot
    // all be undone from piles holding pileCounts cards (by slot index).
    bool FromJsonString(const std::string& text, std::vector<int> pileCounts);

  private:
    int revision_ = 0;
};
