/*
 * Builds the catalogue of rated deals and prints a table to judge its bands by. FindTableaux
 * supplies the pool, AssignBands ranks it by player wins and gives each tableau a number and a
 * band, and the result is written before the slower draw-three sampling starts. The pool, the
 * entries and the draw-three results share one index, the position in the pool.
 */
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "Commands.h"
#include "Common.h"
#include "DealFiles.h"
#include "Parallel.h"
#include "TableauSearch.h"

namespace dealgen {

namespace {

// Easiest first by the player model's wins; slices of equal size, medium slices alternating
// between the two medium bands.
constexpr double bandOfSlice[6][2] = {{0, 0}, {1, 1}, {1.1, 1.1}, {2, 4}, {2, 4}, {3, 3}};

// Sorts indices rather than the pool, so entries stay in stream order and only the band depends on
// the rank. The stable sort keeps equal win counts in stream order, which makes the result
// repeatable.
std::vector<CatalogueEntry> AssignBands(const std::vector<RatedTableau>& pool) {
    std::vector<std::size_t> order(pool.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pool[a].playerWins > pool[b].playerWins; });
    std::vector<CatalogueEntry> entries(pool.size());
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const std::size_t i = order[rank];
        // With 6000 tableaux each slice holds 1000. Rank 3000 falls in slice 3 and is even, so it
        // gets band 2; rank 3001 gets band 4. In the other slices both columns are equal, so
        // parity has no effect.
        const std::size_t slice = rank * 6 / order.size();
        entries[i] = {static_cast<int>(i + 1), bandOfSlice[slice][rank % 2], pool[i].tableau};
    }
    return entries;
}

}  // namespace

// dealgen catalogue: rates tableaux of --seed's stream until --pool pass the 95 % rule, numbers
// them 1, 2, ... in stream order, bands them by the player model and writes --out.
int RunCatalogue(const std::vector<std::string>& arguments) {
    const Options options(arguments, {});
    auto known = solveOptionNames;
    known.insert({"out", "seed", "pool", "draw3-every"});
    RefuseUnknown(options, known);
    if (!options.Has("out")) throw UsageError("--out is needed");
    const SolveSettings settings = ReadSolveSettings(options, ratingLimits);
    const auto poolSize = static_cast<std::size_t>(options.Number("pool", 6000));
    // At least 1, because it is used as a divisor below.
    const auto draw3Every = std::max<std::uint64_t>(options.Number("draw3-every", 40), 1);

    const auto pool = FindTableaux(
        {options.Number("seed", 1), settings.limits, settings.threads}, poolSize,
        [](const RatedTableau&) { return true; }, "catalogue");
    const auto entries = AssignBands(pool);
    WriteCatalogue(options.Text("out", ""), entries);

    // Draw three is measured on every n-th deal only; it is reported, not required.
    std::vector<solver::SolveShare> drawThree(pool.size());
    // One solver per worker, so that no two threads share one.
    std::vector<solver::Solver> solvers(settings.threads);
    // Rounds up so that the last partial group is sampled too: 6000 deals at every 40th give 150
    // jobs, the last for index 5960. Each job writes its own element, so no lock is needed.
    ParallelFor(
        (pool.size() + draw3Every - 1) / draw3Every, settings.threads, [&](unsigned worker, std::size_t k) {
            const std::size_t i = k * draw3Every;
            drawThree[i] = solver::SolveOrders(solvers[worker], pool[i].tableau, solver::DrawMode::Three,
                                               settings.limits, solver::ratingOrders, solver::ratingOrders);
        });

    std::printf("%zu deals from %llu candidates\n", pool.size(),
                static_cast<unsigned long long>(pool.back().number + 1));
    std::printf(
        "band  deals  player wins (min-max, mean)  solver draw one (mean)  solver draw three (min-mean, "
        "sampled)\n");
    for (const double band : bandValues) {
        int count = 0, lowest = solver::ratingOrders, highest = 0, sampled = 0,
            threeLowest = solver::ratingOrders;
        double player = 0, one = 0, three = 0;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            // An exact comparison of doubles, so bandValues must hold the same literals as
            // bandOfSlice, 1.1 included.
            if (entries[i].band != band) continue;
            ++count;
            lowest = std::min(lowest, pool[i].playerWins);
            highest = std::max(highest, pool[i].playerWins);
            player += pool[i].playerWins;
            one += pool[i].drawOne.won;
            // Must match the indices sampled above; the other elements of drawThree were not
            // measured.
            if (i % draw3Every == 0) {
                ++sampled;
                three += drawThree[i].won;
                threeLowest = std::min(threeLowest, drawThree[i].won);
            }
        }
        // A double, so that the percentages below are not cut to whole numbers.
        const double orders = solver::ratingOrders;
        std::printf(
            "%-4g  %5d  %5.1f-%5.1f %%, %5.1f %%          %5.1f %%                 %5.1f-%5.1f %% (%d)\n",
            band, count, 100 * lowest / orders, 100 * highest / orders, 100 * player / count / orders,
            100 * one / count / orders, 100 * threeLowest / orders,
            sampled ? 100 * three / sampled / orders : 0.0, sampled);
    }
    return 0;
}

}  // namespace dealgen
