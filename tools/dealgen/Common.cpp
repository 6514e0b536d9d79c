/*
 * Helpers shared by the deal commands: they turn options into solve settings, load deals from a
 * file or from seeds, and solve them in parallel. A command typically refuses unknown options
 * first, then reads its settings and deals, and passes both to SolveAll. Bad input ends in an
 * exception, not in a status.
 */
#include "Common.h"

#include <fstream>
#include <stdexcept>

#include "Parallel.h"

namespace dealgen {

// Starts from a copy of the defaults, so a limit without an option here, such as the fourth value
// of ratingLimits, keeps its default.
SolveSettings ReadSolveSettings(const Options& options, const solver::Limits& defaults) {
    SolveSettings settings{.limits = defaults};
    const auto draw = options.Number("draw", 1);
    if (draw != 1 && draw != 3) throw UsageError("--draw must be 1 or 3");
    settings.mode = draw == 1 ? solver::DrawMode::One : solver::DrawMode::Three;
    settings.limits.maxSeconds = options.Real("max-seconds", defaults.maxSeconds);
    settings.limits.maxStates = options.Number("max-states", defaults.maxStates);
    settings.limits.diveStates = options.Number("dive-states", defaults.diveStates);
    settings.threads = static_cast<unsigned>(options.Number("threads", DefaultThreads()));
    return settings;
}

std::vector<NamedDeal> LoadDeals(const Options& options) {
    std::vector<NamedDeal> deals;
    // A file takes precedence: with --file, the seed options are not read.
    if (options.Has("file")) {
        const std::string path = options.Text("file", "");
        std::ifstream in(path);
        if (!in) throw std::invalid_argument("cannot read " + path);
        std::string line;
        // Counts skipped lines too, so a deal's name and the error text give the real line in the
        // file.
        for (int number = 1; std::getline(in, line); ++number) {
            if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
            const auto deal = solver::ParseDealLine(line);
            if (!deal) throw std::invalid_argument(path + ":" + std::to_string(number) + ": not a deal line");
            deals.push_back({std::to_string(number), *deal});
        }
        return deals;
    }
    const std::uint64_t first = options.Number("seed", 1);
    const std::uint64_t count = options.Number("deals", 1);
    // A first seed of 5 and a count of 3 give the deals 5, 6 and 7, named by seed.
    for (std::uint64_t seed = first; seed < first + count; ++seed)
        deals.push_back({std::to_string(seed), solver::RandomDeal(seed)});
    return deals;
}

void RefuseUnknown(const Options& options, const std::set<std::string>& known) {
    const auto unknown = options.Unknown(known);
    if (!unknown.empty()) throw UsageError("unknown option --" + unknown.front());
}

std::vector<solver::SolveResult> SolveAll(const std::vector<NamedDeal>& deals,
                                          const SolveSettings& settings) {
    std::vector<solver::SolveResult> results(deals.size());
    // Each worker has its own solver and reuses it from deal to deal. Results are stored by index,
    // so they keep the order of the deals whichever thread finishes first.
    std::vector<solver::Solver> solvers(settings.threads);
    ParallelFor(deals.size(), settings.threads, [&](unsigned worker, std::size_t index) {
        results[index] =
            solvers[worker].Solve(solver::StartPosition(deals[index].deal), settings.mode, settings.limits);
    });
    return results;
}

}  // namespace dealgen
