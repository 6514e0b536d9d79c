#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/Rating.h"

namespace dealgen {

struct RatedTableau {
    std::uint64_t number = 0;  // place in the candidate stream
    solver::Tableau tableau;
    int playerWins = 0;  // of solver::ratingOrders, draw one
    solver::SolveShare drawOne;
};

struct SearchSettings {
    std::uint64_t seed = 1;
    solver::Limits limits;
    unsigned threads = 1;
};

// Candidate `number` of the stream of `seed`: the tableau of a uniformly shuffled deck.
solver::Tableau CandidateTableau(std::uint64_t seed, std::uint64_t number);

// Rates candidates 0, 1, ... of the stream and keeps, in stream order, the first `count` that
// `wanted` accepts (asked first, with the player model's wins) and that the solver wins in draw
// one for at least 95 % of the stock orders. Progress goes to stderr under `label`.
std::vector<RatedTableau> FindTableaux(const SearchSettings& settings, std::size_t count,
                                       const std::function<bool(const RatedTableau&)>& wanted,
                                       const std::string& label);

}  // namespace dealgen
