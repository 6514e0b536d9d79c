#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "solver/Position.h"

namespace solver {

enum class Outcome : std::uint8_t { Won, Lost, Unknown };
std::string_view OutcomeName(Outcome outcome);  // "won", "lost", "unknown"

// Search budget; zero means no limit. Running out answers Unknown.
struct Limits {
    std::uint64_t maxStates = 0;
    double maxSeconds = 0;
    // Short dives in shuffled move orders, this many states each, take turns with the full search
    // (which gets as many states each turn) to find a win that the fixed order would find late;
    // their states count against the budget. Zero: the full search alone, which answers the same
    // for the same budget everywhere.
    std::uint64_t diveStates = 0;
    // In draw one the full search puts off cards sent home from columns until an action uses them
    // (a smaller space, in which the generated order finds some quick wins later). Without dives,
    // a search that does not takes this many states first; zero: none. With dives, the first one
    // is such a search.
    std::uint64_t deferAfter = 0;
    // Once set (by another thread), the search stops soon and answers Unknown; none: never.
    const std::atomic<bool>* cancel = nullptr;
};

struct SolveResult {
    Outcome outcome = Outcome::Unknown;
    std::uint64_t states = 0;  // distinct positions searched
    double seconds = 0;
    std::vector<Move> moves;  // the winning game, move by move, when won
};

// Depth-first search over full-information positions with a transposition set. One solver serves
// one thread at a time and keeps its memory between calls.
class Solver {
  public:
    Solver();
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Throws std::invalid_argument for a position that is not valid. A won answer has been replayed
    // move by move on the plain rules of Position and ends with every card on the foundations.
    SolveResult Solve(const Position& start, DrawMode mode, const Limits& limits);

  private:
    struct Search;
    std::unique_ptr<Search> search_;  // the full search
    std::unique_ptr<Search> dive_;
};

}  // namespace solver
