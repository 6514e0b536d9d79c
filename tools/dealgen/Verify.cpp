/*
 * Checks a deal file in two stages and counts what is wrong. The format decides the first stage,
 * which also fills one list of named tableaux; the search for repeats and the solver check then
 * run on that list for either format. Problems in the content are printed and counted, so one run
 * reports them together, while a file the readers cannot parse throws instead.
 */
#include "Verify.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "DealFiles.h"
#include "Parallel.h"

namespace dealgen {

namespace {

constexpr std::size_t bandMinimum = 600;
constexpr int specialId = 5822;
constexpr std::size_t dailyLines = 366;

struct Named {
    std::string name;  // "id 12" or "day 3"
    solver::Tableau tableau;
};

// Extraction skips leading whitespace. An empty or unreadable file leaves `first` at 0 and so
// counts as a daily file, where ReadDaily throws if it cannot be opened.
bool LooksLikeJson(const std::string& path) {
    std::ifstream in(path);
    char first = 0;
    in >> first;
    return first == '{';
}

int CheckCatalogue(const std::vector<CatalogueEntry>& entries, std::vector<Named>& deals) {
    int problems = 0;
    const auto problem = [&problems](const std::string& text) {
        std::printf("%s\n", text.c_str());
        ++problems;
    };
    std::set<int> ids;
    std::map<double, std::size_t> bands;
    for (const auto& entry : entries) {
        const std::string name = "id " + std::to_string(entry.id);
        if (!ids.insert(entry.id).second) problem(name + ": id repeated");
        // Exact comparison of doubles works here because 1.1 in the file and 1.1 in the source
        // both round to the same double.
        if (std::find(bandValues.begin(), bandValues.end(), entry.band) == bandValues.end())
            problem(name + ": not a band value");
        ++bands[entry.band];
        // Entries with a problem are added too, so their tableaux still get the later checks.
        deals.push_back({name, entry.tableau});
    }
    for (const double band : bandValues) {
        // Looking up an absent band creates it with 0, so it is reported as well. 600 deals pass,
        // 599 do not.
        if (bands[band] >= bandMinimum) continue;
        char text[64];
        std::snprintf(text, sizeof text, "band %g: %zu deals", band, bands[band]);
        problem(text);
    }
    if (!ids.contains(specialId)) problem("id " + std::to_string(specialId) + " missing");
    return problems;
}

int CheckDaily(const std::vector<solver::Tableau>& days, const std::string& cataloguePath,
               std::vector<Named>& deals) {
    int problems = 0;
    if (days.size() != dailyLines) {
        std::printf("%zu daily lines, %zu wanted\n", days.size(), dailyLines);
        ++problems;
    }
    std::set<std::string> catalogued;
    if (!cataloguePath.empty()) {
        // Tableaux are compared as formatted lines, which a std::set can order and which come out
        // alike for JSON and daily files.
        for (const auto& entry : ReadCatalogue(cataloguePath))
            catalogued.insert(solver::FormatTableauLine(entry.tableau));
    }
    for (std::size_t i = 0; i < days.size(); ++i) {
        // Days count from 0, so "day 0" is the first non-empty line.
        const std::string name = "day " + std::to_string(i);
        if (catalogued.contains(solver::FormatTableauLine(days[i]))) {
            std::printf("%s: also in the catalogue\n", name.c_str());
            ++problems;
        }
        deals.push_back({name, days[i]});
    }
    return problems;
}

}  // namespace

int VerifyFile(const std::string& path, const VerifySettings& settings, const solver::WinReplay* replay) {
    std::vector<Named> deals;
    int problems = LooksLikeJson(path) ? CheckCatalogue(ReadCatalogue(path), deals)
                                       : CheckDaily(ReadDaily(path), settings.catalogue, deals);

    std::set<std::string> lines;
    for (const auto& deal : deals) {
        // Three equal tableaux make two problems: the first is not reported, the second and third
        // are.
        if (!lines.insert(solver::FormatTableauLine(deal.tableau)).second) {
            std::printf("%s: tableau repeated\n", deal.name.c_str());
            ++problems;
        }
    }

    const int orders = solver::ratingOrders;
    std::vector<solver::SolveShare> shares(deals.size());
    std::vector<solver::Solver> solvers(settings.threads);
    // Each job writes only its own slot of `shares`, so no lock is needed. Printing waits for the
    // loop below, which keeps the messages in file order.
    ParallelFor(deals.size(), settings.threads, [&](unsigned worker, std::size_t i) {
        shares[i] = solver::SolveOrders(solvers[worker], deals[i].tableau, solver::DrawMode::One,
                                        settings.limits, orders, solver::AllowedLosses(orders), replay);
    });
    for (std::size_t i = 0; i < deals.size(); ++i) {
        const auto& share = shares[i];
        // Both conditions must hold, but a tableau that fails both still counts as one problem.
        if (solver::WinsEnough(share, orders) && share.replayFailures == 0) continue;
        std::printf("%s: won %d of the first %d stock orders, %d wins refused by the replay\n",
                    deals[i].name.c_str(), share.won, share.tried, share.replayFailures);
        ++problems;
    }
    std::printf("%zu deals checked, %d problems\n", deals.size(), problems);
    return problems;
}

}  // namespace dealgen
