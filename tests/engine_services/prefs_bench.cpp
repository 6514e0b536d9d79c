#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/PlayerPrefs.h"

namespace {

using Clock = std::chrono::steady_clock;

// A headless engine on a fresh data directory.
struct BenchEngine {
    BenchEngine() {
        engine::EngineOptions options;
        options.dataPath = (dir.path() / "data").string();
        options.seed = 1;
        eng = std::make_unique<engine::Engine>(platform, options);
        engine::PlayerPrefs::SetInt("warm-up", 0);
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Flush();
    }
    engine_services_test::TempDir dir;
    platform::HeadlessPlatform platform;
    std::unique_ptr<engine::Engine> eng;
};

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Reports the median and the worst of the timed calls, in microseconds.
void ReportSpread(benchmark::State& state, const std::string& name, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters[name + "_median_us"] = micros[micros.size() / 2];
    state.counters[name + "_worst_us"] = micros.back();
}

// One preference write and its commit, waited for until it is on the disk.
void BM_SetIntAndFlush(benchmark::State& state) {
    BenchEngine bench;
    int value = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt("coins", ++value);
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Flush();
    }
}
BENCHMARK(BM_SetIntAndFlush)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The game's save after a move: about fifteen texts of 100 to 2000 bytes and an undo list of a
// few KB in one transaction. "save" is what the frame pays; "disk" is until the commit is on the
// disk, which the next move (at a player's pace) does not wait for.
void BM_SaveGameAfterAMove(benchmark::State& state) {
    BenchEngine bench;
    std::vector<std::string> texts;
    for (int i = 0; i < 15; ++i) texts.push_back(std::string(100 + i * 135, char('a' + i)));
    std::string undo(4096, 'u');
    std::vector<double> save, disk;
    int move = 0;
    for (auto _ : state) {
        ++move;
        const auto start = Clock::now();
        {
            engine::PlayerPrefs::Transaction transaction;
            for (size_t i = 0; i < texts.size(); ++i) {
                texts[i][size_t(move) % texts[i].size()] = char('A' + move % 26);
                engine::PlayerPrefs::SetString("SaveHistory_" + std::to_string(i), texts[i]);
            }
            undo[size_t(move) % undo.size()] = char('0' + move % 10);
            engine::PlayerPrefs::SetString("SaveHistory_moves", undo);
            engine::PlayerPrefs::SetInt("SaveHistory_count", move);
            engine::PlayerPrefs::Save();
        }
        save.push_back(MicrosSince(start));
        engine::PlayerPrefs::Flush();
        disk.push_back(MicrosSince(start));
    }
    ReportSpread(state, "save", save);
    ReportSpread(state, "disk", disk);
}
BENCHMARK(BM_SaveGameAfterAMove)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
