#pragma once
#include <string>

#include "solver/Rating.h"

namespace dealgen {

struct VerifySettings {
    solver::Limits limits;
    unsigned threads = 1;
    std::string catalogue;  // for a daily file: the catalogue its deals must stay out of (optional)
};

// Re-checks a catalogue (a JSON file) or a daily file: formats, unique ids and tableaux, the bands
// (at least 600 deals each, id 5822 present), 366 daily lines, and for every tableau the 95 % rule
// on its stock orders. `replay`, when given, must also accept each winning game. Prints each
// problem and answers how many there were.
int VerifyFile(const std::string& path, const VerifySettings& settings, const solver::WinReplay* replay);

}  // namespace dealgen
