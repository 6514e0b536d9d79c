// Cost of opening the daily calendar (its 42 day cells filled from the store) and of a headless
// frame while it is open, on a month with crowns.
#include <benchmark/benchmark.h>

#include "GameHarness.h"
#include "GameIdle.h"
#include "data/DataDaily.h"
#include "data/NtpClient.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/UIControl.h"
#include "screens/UIBottom.h"
#include "screens/UIDaily.h"

namespace {

testing_support::GameHarness::Options GameOptions() {
    testing_support::GameHarness::Options o;
    o.registerScenes = RegisterGameScenes;
    o.firstScene = "LoadingScene";
    o.startUnixSeconds = 1769860800;  // 2026-01-31 12:00 UTC
    return o;
}

// Boots the game to its first deal and solves every other day of January.
UIDaily& BootToCalendar(testing_support::GameHarness& h) {
    h.RunUntil(testing_support::GameIdle, 3000);
    h.RunSeconds(3);
    for (int day = 1; day <= 31; day += 2) DataDaily::Instance()->SetTodayScore(2026, 1, day, 100 + day);
    NtpClient::Instance()->StartSyncTime();
    return *UIControl::uiControl->bottom()->uiDaily;
}

void BM_OpenDaily(benchmark::State& state) {
    testing_support::GameHarness h(GameOptions());
    UIDaily& daily = BootToCalendar(h);
    for (auto _ : state) {
        daily.Show(true);
        h.engine().RunFrame();
        state.PauseTiming();
        daily.Close(false);
        h.engine().RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDaily)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DailyFrame(benchmark::State& state) {
    testing_support::GameHarness h(GameOptions());
    UIDaily& daily = BootToCalendar(h);
    daily.Show(true);
    h.RunSeconds(1);
    for (auto _ : state) h.engine().RunFrame();
}
BENCHMARK(BM_DailyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
