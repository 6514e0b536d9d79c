// Cost of a headless frame with a dealt game on the table, and of saving that game.
#include <benchmark/benchmark.h>

#include "GameHarness.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"

namespace {

testing_support::GameHarness::Options GameOptions() {
    testing_support::GameHarness::Options o;
    o.registerScenes = RegisterGameScenes;
    o.firstScene = "LoadingScene";
    return o;
}

// Boots the game and waits until the first deal lies on the table.
void BootToPlay(testing_support::GameHarness& h) {
    h.RunUntil(
        [] {
            GameControl* g = GameControl::gameControl;
            return g && !g->gameInit && !g->laying() && !g->autoPlaying;
        },
        3000);
    h.RunSeconds(3);
}

void BM_PlayFrame(benchmark::State& state) {
    testing_support::GameHarness h(GameOptions());
    BootToPlay(h);
    for (auto _ : state) h.engine().RunFrame();
}
BENCHMARK(BM_PlayFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveGameState(benchmark::State& state) {
    testing_support::GameHarness h(GameOptions());
    BootToPlay(h);
    for (auto _ : state) GameControl::gameControl->SaveGameState();
}
BENCHMARK(BM_SaveGameState)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
