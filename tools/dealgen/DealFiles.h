#pragma once
#include <string>
#include <vector>

#include "solver/Deal.h"

namespace dealgen {

// Difficulty bands of the catalogue, as the game's chooser keys them.
inline const std::vector<double> bandValues = {0, 1, 1.1, 2, 3, 4};

struct CatalogueEntry {
    int id = 0;
    double band = 0;
    solver::Tableau tableau;
};

// The catalogue: a JSON object of {"id", "data", "lv"} objects keyed by the id, in the given order.
void WriteCatalogue(const std::string& path, const std::vector<CatalogueEntry>& entries);
// Throws std::runtime_error naming the first entry that is not an object of an integer id, a
// standard tableau line and a number.
std::vector<CatalogueEntry> ReadCatalogue(const std::string& path);

// The daily file: one tableau line per day of the year, line 0 first.
void WriteDaily(const std::string& path, const std::vector<solver::Tableau>& days);
// Non-empty lines in file order; throws std::runtime_error at a line that is not a standard tableau.
std::vector<solver::Tableau> ReadDaily(const std::string& path);

}  // namespace dealgen
