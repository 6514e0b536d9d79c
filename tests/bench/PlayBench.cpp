// Cost of a headless frame with a dealt game on the table, also while the solver watcher searches,
// of handing the watcher the table, and of saving that game.
#include <benchmark/benchmark.h>

#include "GameHarness.h"
#include "GameIdle.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/SolverWatcher.h"
#include "flow/TablePosition.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"

namespace {

testing_support::GameHarness::Options GameOptions() {
    testing_support::GameHarness::Options o;
    o.registerScenes = RegisterGameScenes;
    o.firstScene = "LoadingScene";
    return o;
}

// Boots the game and waits until the first deal lies on the table.
void BootToPlay(testing_support::GameHarness& h) {
    h.RunUntil(testing_support::GameIdle, 3000);
    h.RunSeconds(3);
}

void BM_PlayFrame(benchmark::State& state) {
    testing_support::GameHarness h(GameOptions());
    BootToPlay(h);
    for (auto _ : state) h.engine().RunFrame();
}
BENCHMARK(BM_PlayFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// A headless frame of a dealt game while the game's watcher searches a long search, handed
// again each time it ends.
void BM_PlayFrameWhileSearching(benchmark::State& state) {
    testing_support::GameHarness h(GameOptions());
    BootToPlay(h);
    SolverWatcher& watcher = GameControl::gameControl->solverWatcher();
    const solver::Position hard = solver::StartPosition(solver::RandomDeal(328));
    int ended = -1;
    int revision = 1 << 20;  // beyond the game's own
    for (auto _ : state) {
        const SolverWatcher::Tally tally = watcher.tally();
        if (const int now = tally.won + tally.lost + tally.undecided; now != ended) {
            ended = now;
            watcher.Watch(++revision, hard, solver::DrawMode::One);
        }
        h.engine().RunFrame();
    }
}
BENCHMARK(BM_PlayFrameWhileSearching)->Repetitions(5)->ReportAggregatesOnly(true);

// What a move adds to its frame: the table read and handed to the watcher.
void BM_WatchHandOver(benchmark::State& state) {
    testing_support::GameHarness h(GameOptions());
    BootToPlay(h);
    GameControl& game = *GameControl::gameControl;
    int revision = 1 << 20;
    for (auto _ : state) {
        const auto position =
            ReadTablePosition(*game.cardDeck, *game.cardDraw, game.cardSiteList, game.cardAnchorList);
        game.solverWatcher().Watch(++revision, *position, solver::DrawMode::One);
    }
}
BENCHMARK(BM_WatchHandOver)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveGameState(benchmark::State& state) {
    testing_support::GameHarness h(GameOptions());
    BootToPlay(h);
    for (auto _ : state) GameControl::gameControl->SaveGameState();
}
BENCHMARK(BM_SaveGameState)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
