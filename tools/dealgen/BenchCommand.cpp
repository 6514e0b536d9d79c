/*
 * Solves a set of deals within a budget and prints a summary: the share of each outcome, time
 * percentiles, mean states and peak memory. RunBench reads the options and deals through the
 * shared helpers, lets SolveAll do the searches, and then adds up the results in one thread.
 */
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "Commands.h"
#include "Common.h"

namespace dealgen {

namespace {

// Takes a copy because it sorts. The position is rounded to the nearest value, without
// interpolation: for 5 values, 0.95 gives 3.8 + 0.5 = 4.3, so index 4, the largest.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

// dealgen bench: solves random deals by seed and sums up shares, times and memory.
int RunBench(const std::vector<std::string>& arguments) {
    const Options options(arguments, {});
    auto known = solveOptionNames;
    known.insert({"seed", "deals"});
    RefuseUnknown(options, known);
    const SolveSettings settings = ReadSolveSettings(options, searchLimits);
    const auto deals = LoadDeals(options);

    const std::vector<solver::SolveResult> results = SolveAll(deals, settings);

    // Indexed by the numeric value of the outcome, so the array must grow if Outcome gains a
    // value.
    std::size_t counts[3] = {};
    std::vector<double> millis;
    std::uint64_t states = 0;
    for (const auto& result : results) {
        ++counts[static_cast<int>(result.outcome)];
        millis.push_back(result.seconds * 1000);
        states += result.states;
    }
    // At least 1, so that an empty set of deals prints zeros instead of dividing by zero.
    const double total = static_cast<double>(std::max<std::size_t>(results.size(), 1));
    std::printf("deals %zu, draw %d, threads %u, budget %.3g s / %llu states per deal\n", results.size(),
                solver::DrawCount(settings.mode), settings.threads, settings.limits.maxSeconds,
                static_cast<unsigned long long>(settings.limits.maxStates));
    for (const auto outcome : {solver::Outcome::Won, solver::Outcome::Lost, solver::Outcome::Unknown}) {
        const auto count = counts[static_cast<int>(outcome)];
        std::printf("%-8s %6zu  %6.2f %%\n", std::string(solver::OutcomeName(outcome)).c_str(), count,
                    100.0 * static_cast<double>(count) / total);
    }
    std::printf("time per deal: median %.3f ms, 95th percentile %.3f ms, max %.1f ms\n",
                Percentile(millis, 0.5), Percentile(millis, 0.95), Percentile(millis, 1.0));
    std::printf("states per deal: mean %.0f\n", static_cast<double>(states) / total);
    std::printf("peak memory %.1f MB\n", PeakMegabytes());
    return 0;
}

}  // namespace dealgen
