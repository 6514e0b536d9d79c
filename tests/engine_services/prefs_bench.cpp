#include <benchmark/benchmark.h>

#include "ServiceTest.h"
#include "engine/PlayerPrefs.h"

namespace {

// One preference write and its commit, synchronously flushed to the disk.
void BM_SetIntAndSave(benchmark::State& state) {
    engine_services_test::TempDir dir;
    platform::HeadlessPlatform platform;
    engine::EngineOptions options;
    options.dataPath = (dir.path() / "data").string();
    options.seed = 1;
    engine::Engine eng(platform, options);
    engine::PlayerPrefs::SetInt("warm-up", 0);
    engine::PlayerPrefs::Save();
    int value = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt("coins", ++value);
        engine::PlayerPrefs::Save();
    }
}
BENCHMARK(BM_SetIntAndSave)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
