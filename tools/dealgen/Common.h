#pragma once
#include <string>
#include <vector>

#include "Options.h"
#include "solver/Deal.h"
#include "solver/Solver.h"

namespace dealgen {

// Options every solving command shares: --draw 1|3, --max-seconds, --max-states, --dive-states,
// --threads.
struct SolveSettings {
    solver::DrawMode mode = solver::DrawMode::One;
    solver::Limits limits;
    unsigned threads = 1;
};
inline const std::set<std::string> solveOptionNames = {"draw", "max-seconds", "max-states", "dive-states",
                                                       "threads"};
// Budget of one search when solving or benchmarking deals: 12.5M states, about the most that a
// visited set of 128 MB holds.
inline constexpr solver::Limits searchLimits{12'500'000, 10, 150};
// Budget of one search when rating tableaux: states only, no dives and no putting off cards home
// within it, so that files come out the same on any machine; a tableau needing more is not wanted.
inline constexpr solver::Limits ratingLimits{400'000, 0, 0, 400'000};
SolveSettings ReadSolveSettings(const Options& options, const solver::Limits& defaults);

struct NamedDeal {
    std::string name;  // seed number or file line number
    solver::Deal deal;
};

// Deals of --file (one deal line a line; blank lines and lines starting with '#' skipped),
// or of seeds --seed (default 1) onwards, --deals of them (default 1).
std::vector<NamedDeal> LoadDeals(const Options& options);

// Solves every deal from its start, one search per deal spread over the settings' threads.
std::vector<solver::SolveResult> SolveAll(const std::vector<NamedDeal>& deals, const SolveSettings& settings);

// Throws UsageError naming the first option not in `known`.
void RefuseUnknown(const Options& options, const std::set<std::string>& known);

}  // namespace dealgen
