// The solver watcher: its decision time on positions of played games, the share it leaves
// undecided and its peak extra memory (the frame's cost while it searches is in play_bench).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include "WatchPositions.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint64_t kGames = 200;

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// Positions every 10 moves of the player model's games on shuffled deals, each searched alone:
// the time from the hand-over to the watcher's rest.
void BM_WatcherDecision(benchmark::State& state) {
    const auto mode = solver::DrawMode(state.range(0));
    std::vector<solver::Position> positions;
    for (std::uint64_t seed = 1; seed <= kGames; ++seed)
        for (const solver::Position& p :
             watch_testing::PlayedPositions(solver::StartPosition(solver::RandomDeal(seed)), mode, 10))
            positions.push_back(p);
    const double before = ResidentMegabytes();
    for (auto _ : state) {
        SolverWatcher watcher;
        std::vector<double> milliseconds;
        int revision = 0;
        for (const solver::Position& position : positions) {
            const auto start = Clock::now();
            watcher.Watch(++revision, position, mode);
            watcher.WaitIdle();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        const SolverWatcher::Tally tally = watcher.tally();
        state.counters["positions"] = double(positions.size());
        state.counters["median_ms"] = Percentile(milliseconds, 0.5);
        state.counters["p95_ms"] = Percentile(milliseconds, 0.95);
        state.counters["max_ms"] = Percentile(milliseconds, 1.0);
        state.counters["undecided_pct"] = 100.0 * tally.undecided / double(positions.size());
        state.counters["lost_pct"] = 100.0 * tally.lost / double(positions.size());
    }
    state.counters["peak_extra_MB"] = PeakMegabytes() - before;
}
BENCHMARK(BM_WatcherDecision)->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
