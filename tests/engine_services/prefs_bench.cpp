#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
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
// few KB in one transaction.
class GameSave {
  public:
    GameSave() {
        for (int i = 0; i < 15; ++i) texts_.push_back(std::string(100 + i * 135, char('a' + i)));
    }
    void SaveMove() {
        ++move_;
        engine::PlayerPrefs::Transaction transaction;
        for (size_t i = 0; i < texts_.size(); ++i) {
            texts_[i][size_t(move_) % texts_[i].size()] = char('A' + move_ % 26);
            engine::PlayerPrefs::SetString("SaveHistory_" + std::to_string(i), texts_[i]);
        }
        undo_[size_t(move_) % undo_.size()] = char('0' + move_ % 10);
        engine::PlayerPrefs::SetString("SaveHistory_moves", undo_);
        engine::PlayerPrefs::SetInt("SaveHistory_count", move_);
        engine::PlayerPrefs::Save();
    }

  private:
    std::vector<std::string> texts_;
    std::string undo_ = std::string(4096, 'u');
    int move_ = 0;
};

// "save" is what the frame pays for the save itself; "disk" is until the commit is on the disk.
void BM_SaveGameAfterAMove(benchmark::State& state) {
    BenchEngine bench;
    GameSave game;
    std::vector<double> save, disk;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.SaveMove();
        save.push_back(MicrosSince(start));
        engine::PlayerPrefs::Flush();
        disk.push_back(MicrosSince(start));
    }
    ReportSpread(state, "save", save);
    ReportSpread(state, "disk", disk);
}
BENCHMARK(BM_SaveGameAfterAMove)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// A save in every frame at 60 frames a second: "wait" is how long the next frame waits at its
// start for the commit, after the rest of a frame's time has passed.
void BM_SaveGameEveryFrame(benchmark::State& state) {
    BenchEngine bench;
    GameSave game;
    std::vector<double> wait;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.SaveMove();
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        const auto frame = Clock::now();
        engine::PlayerPrefs::Flush();
        wait.push_back(MicrosSince(frame));
    }
    ReportSpread(state, "wait", wait);
}
BENCHMARK(BM_SaveGameEveryFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
