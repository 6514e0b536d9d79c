#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "solver/Deal.h"
#include "solver/Solver.h"

namespace solver {

// How a tableau is rated: the share of its stock orders the solver wins and the share the player
// model wins. Order k of a tableau is always the same shuffle, its seed fixed by the tableau's
// cards and k, so files of deals need not store seeds.
inline constexpr int ratingOrders = 32;

std::uint64_t StockSeed(const Tableau& tableau, int order);
Deal StockOrder(const Tableau& tableau, int order);

// Another rules implementation's replay of a winning game: true when `moves` win `deal` there.
using WinReplay = std::function<bool(const Deal& deal, DrawMode mode, std::span<const Move> moves)>;

struct SolveShare {
    int won = 0;
    int tried = 0;
    int replayFailures = 0;  // wins the replay hook refused (not counted as won)
};

// Solves orders 0, 1, ... `orders` - 1, stopping once more than `allowedLosses` are not won (a
// search that runs out of budget counts as not won).
SolveShare SolveOrders(Solver& solver, const Tableau& tableau, DrawMode mode, const Limits& limits,
                       int orders, int allowedLosses, const WinReplay* replay = nullptr);

// At least 95 % of `orders` won.
bool WinsEnough(const SolveShare& share, int orders);
// Losses a share may have and still be enough.
int AllowedLosses(int orders);

// How many of orders 0 .. `orders` - 1 the player model wins in draw one.
int PlayerWins(const Tableau& tableau, int orders);

}  // namespace solver
