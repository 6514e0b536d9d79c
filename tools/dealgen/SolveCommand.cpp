/*
 * Solves a list of deals and prints one line for each, in the order they were loaded. Unknown
 * options are refused before any deal is loaded, and solving ends before the first line is
 * printed.
 */
#include <cstdio>

#include "Commands.h"
#include "Common.h"

namespace dealgen {

// dealgen solve: one line per deal with its result, searched states and time; --moves adds the game.
int RunSolve(const std::vector<std::string>& arguments) {
    const Options options(arguments, {"moves"});
    auto known = solveOptionNames;
    known.insert({"file", "seed", "deals", "moves"});
    RefuseUnknown(options, known);
    const SolveSettings settings = ReadSolveSettings(options, searchLimits);
    const auto deals = LoadDeals(options);

    const std::vector<solver::SolveResult> results = SolveAll(deals, settings);

    for (std::size_t i = 0; i < deals.size(); ++i) {
        const auto& result = results[i];
        // The std::string gives %s a null-terminated text. Seconds become milliseconds, so 0.0125
        // prints as 12.500.
        std::printf("%s %s states=%llu ms=%.3f", deals[i].name.c_str(),
                    std::string(solver::OutcomeName(result.outcome)).c_str(),
                    static_cast<unsigned long long>(result.states), result.seconds * 1000);
        // Deals not won get no move list, even with the flag.
        if (options.Has("moves") && result.outcome == solver::Outcome::Won) {
            std::printf(" moves=%zu:", result.moves.size());
            for (const auto move : result.moves) std::printf(" %s", solver::MoveText(move).c_str());
        }
        std::printf("\n");
    }
    return 0;
}

}  // namespace dealgen
