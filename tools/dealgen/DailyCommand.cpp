#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "Commands.h"
#include "Common.h"
#include "DealFiles.h"
#include "TableauSearch.h"

namespace dealgen {

// dealgen daily: --days (366) tableaux of --seed's stream that are not in --catalogue, pass the
// 95 % rule and are of medium difficulty: the player model wins them as often as it wins the
// catalogue's medium bands (2 and 4). Writes --out, line i for day i.
int RunDaily(const std::vector<std::string>& arguments) {
    const Options options(arguments, {});
    auto known = solveOptionNames;
    known.insert({"out", "seed", "days", "catalogue"});
    RefuseUnknown(options, known);
    if (!options.Has("out") || !options.Has("catalogue"))
        throw UsageError("--out and --catalogue are needed");
    const SolveSettings settings = ReadSolveSettings(options, ratingLimits);

    std::set<std::string> catalogued;
    int lowest = solver::ratingOrders, highest = 0;
    for (const auto& entry : ReadCatalogue(options.Text("catalogue", ""))) {
        catalogued.insert(solver::FormatTableauLine(entry.tableau));
        if (entry.band != 2 && entry.band != 4) continue;
        const int wins = solver::PlayerWins(entry.tableau, solver::ratingOrders);
        lowest = std::min(lowest, wins);
        highest = std::max(highest, wins);
    }
    if (lowest > highest) throw std::invalid_argument("the catalogue has no medium deals");

    const auto days = FindTableaux(
        {options.Number("seed", 2), settings.limits, settings.threads},
        static_cast<std::size_t>(options.Number("days", 366)),
        [&](const RatedTableau& candidate) {
            return candidate.playerWins >= lowest && candidate.playerWins <= highest &&
                   !catalogued.contains(solver::FormatTableauLine(candidate.tableau));
        },
        "daily");
    std::vector<solver::Tableau> lines;
    std::set<std::string> distinct;
    for (const auto& day : days) {
        if (!distinct.insert(solver::FormatTableauLine(day.tableau)).second)
            throw std::runtime_error("the stream repeated a tableau");
        lines.push_back(day.tableau);
    }
    WriteDaily(options.Text("out", ""), lines);
    std::printf("%zu days from %llu candidates, player wins %d-%d of %d\n", lines.size(),
                static_cast<unsigned long long>(days.back().number + 1), lowest, highest,
                solver::ratingOrders);
    return 0;
}

}  // namespace dealgen
