/*
 * Rates a tableau by replaying it over numbered stock orders, each rebuilt from a seed hashed from
 * its columns, so the solver and the player model meet identical deals.
 */
#include "solver/Rating.h"

#include "solver/PlayerModel.h"
#include "solver/Random.h"

namespace solver {

std::uint64_t StockSeed(const Tableau& tableau, int order) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;  // FNV-1a over the columns, a separator after each
    for (const auto& column : tableau.columns) {
        for (const Card card : column) hash = (hash ^ card) * 0x100000001B3ULL;
        // Without the separator, moving a column's last card to the front of the next would leave
        // the hash unchanged.
        hash = (hash ^ 0xFF) * 0x100000001B3ULL;
    }
    return SplitMix64(hash ^ static_cast<std::uint64_t>(order)).Next();
}

Deal StockOrder(const Tableau& tableau, int order) {
    return WithRandomStock(tableau, StockSeed(tableau, order));
}

SolveShare SolveOrders(Solver& solver, const Tableau& tableau, DrawMode mode, const Limits& limits,
                       int orders, int allowedLosses, const WinReplay* replay) {
    SolveShare share;
    for (int order = 0; order < orders && share.tried - share.won <= allowedLosses; ++order) {
        const Deal deal = StockOrder(tableau, order);
        const SolveResult result = solver.Solve(StartPosition(deal), mode, limits);
        ++share.tried;
        if (result.outcome != Outcome::Won) continue;
        // A refused win stays in tried, so it uses up the loss allowance too.
        if (replay != nullptr && !(*replay)(deal, mode, result.moves)) {
            ++share.replayFailures;
            continue;
        }
        ++share.won;
    }
    return share;
}

int AllowedLosses(int orders) {
    // Rounds the required wins up: 32 orders need 31, allowing 1 loss; 19 need all 19.
    return orders - (95 * orders + 99) / 100;
}

bool WinsEnough(const SolveShare& share, int orders) {
    // A run stopped early under a smaller allowance can still have few losses, hence the check on
    // tried.
    return share.tried == orders && share.tried - share.won <= AllowedLosses(orders);
}

int PlayerWins(const Tableau& tableau, int orders) {
    const PlayerModel player(DrawMode::One);
    int won = 0;
    for (int order = 0; order < orders; ++order)
        won += player.Wins(StartPosition(StockOrder(tableau, order))) ? 1 : 0;
    return won;
}

}  // namespace solver
