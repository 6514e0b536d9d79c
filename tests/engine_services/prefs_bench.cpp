#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/PlayerPrefs.h"

namespace {

// A headless engine on a fresh data directory.
struct BenchEngine {
    BenchEngine() {
        engine::EngineOptions options;
        options.dataPath = (dir.path() / "data").string();
        options.seed = 1;
        eng = std::make_unique<engine::Engine>(platform, options);
        engine::PlayerPrefs::SetInt("warm-up", 0);
        engine::PlayerPrefs::Save();
    }
    engine_services_test::TempDir dir;
    platform::HeadlessPlatform platform;
    std::unique_ptr<engine::Engine> eng;
};

// Reports the median and the worst of the timed calls, in microseconds.
void ReportSpread(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
}

// One preference write and its commit, synchronously flushed to the disk.
void BM_SetIntAndSave(benchmark::State& state) {
    BenchEngine bench;
    int value = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt("coins", ++value);
        engine::PlayerPrefs::Save();
    }
}
BENCHMARK(BM_SetIntAndSave)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The game's save after a move: about fifteen texts of 100 to 2000 bytes and an undo list of a
// few KB in one transaction, as the main thread sees it.
void BM_SaveGameAfterAMove(benchmark::State& state) {
    BenchEngine bench;
    std::vector<std::string> texts;
    for (int i = 0; i < 15; ++i) texts.push_back(std::string(100 + i * 135, char('a' + i)));
    std::string undo(4096, 'u');
    std::vector<double> micros;
    int move = 0;
    for (auto _ : state) {
        ++move;
        auto start = std::chrono::steady_clock::now();
        {
            engine::PlayerPrefs::Transaction save;
            for (size_t i = 0; i < texts.size(); ++i) {
                texts[i][size_t(move) % texts[i].size()] = char('A' + move % 26);
                engine::PlayerPrefs::SetString("SaveHistory_" + std::to_string(i), texts[i]);
            }
            undo[size_t(move) % undo.size()] = char('0' + move % 10);
            engine::PlayerPrefs::SetString("SaveHistory_moves", undo);
            engine::PlayerPrefs::SetInt("SaveHistory_count", move);
            engine::PlayerPrefs::Save();
        }
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    ReportSpread(state, micros);
}
BENCHMARK(BM_SaveGameAfterAMove)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
