/*
 * Searches a seeded stream of candidates, batch by batch, until enough pass a caller's filter and
 * then the solver. Workers rate a batch in parallel, each result going to the slot of its index;
 * one thread then collects the slots in stream order. The search has no other end, so `wanted`
 * must be something the stream can satisfy.
 */
#include "TableauSearch.h"

#include <chrono>
#include <cstdio>

#include "Parallel.h"
#include "solver/Random.h"

namespace dealgen {

solver::Tableau CandidateTableau(std::uint64_t seed, std::uint64_t number) {
    // A candidate depends only on these two values, so workers can build them in any order.
    // Unsigned overflow wraps by definition.
    return solver::RandomDeal(solver::SplitMix64(seed * 0x9E3779B97F4A7C15ULL + number).Next()).tableau;
}

std::vector<RatedTableau> FindTableaux(const SearchSettings& settings, std::size_t count,
                                       const std::function<bool(const RatedTableau&)>& wanted,
                                       const std::string& label) {
    const auto began = std::chrono::steady_clock::now();
    const std::size_t batch = 64 * static_cast<std::size_t>(std::max(settings.threads, 1u));
    std::vector<solver::Solver> solvers(settings.threads);
    std::vector<RatedTableau> kept;
    std::uint64_t first = 0;
    while (kept.size() < count) {
        std::vector<RatedTableau> rated(batch);
        // Not vector<bool>, whose packed bits would make writes to neighbouring indices a data
        // race.
        std::vector<char> pass(batch, 0);
        ParallelFor(batch, settings.threads, [&](unsigned worker, std::size_t index) {
            RatedTableau& candidate = rated[index];
            candidate.number = first + index;
            candidate.tableau = CandidateTableau(settings.seed, candidate.number);
            candidate.playerWins = solver::PlayerWins(candidate.tableau, solver::ratingOrders);
            // Runs on the worker threads, so `wanted` must allow concurrent calls. At this point
            // drawOne still has its default value.
            if (!wanted(candidate)) return;
            candidate.drawOne = solver::SolveOrders(solvers[worker], candidate.tableau, solver::DrawMode::One,
                                                    settings.limits, solver::ratingOrders,
                                                    solver::AllowedLosses(solver::ratingOrders));
            pass[index] = solver::WinsEnough(candidate.drawOne, solver::ratingOrders) ? 1 : 0;
        });
        // Passing candidates beyond `count` are dropped, though `first` still advances by the
        // whole batch.
        for (std::size_t i = 0; i < batch && kept.size() < count; ++i) {
            if (pass[i] != 0) kept.push_back(std::move(rated[i]));
        }
        first += batch;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::fprintf(stderr, "%s: %zu of %zu kept from %llu candidates, %.0f s\n", label.c_str(), kept.size(),
                     count, static_cast<unsigned long long>(first), seconds);
    }
    return kept;
}

}  // namespace dealgen
