// The options' costs on a dealt game: a new card back from the tap to the frame that shows it
// on every face-down card, and the first opening of the backdrop picker with 20 player pictures
// of 1600 x 1600 (its time until every picture shows, and the longest frame meanwhile).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "GameHarness.h"
#include "GameIdle.h"
#include "PictureFiles.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/UIControl.h"
#include "screens/UIBackdrop.h"
#include "screens/UICardBack.h"
#include "screens/UICardBackItem.h"
#include "screens/UIOption.h"
#include "table/CardBase.h"

namespace {

using Clock = std::chrono::steady_clock;

testing_support::GameHarness::Options GameOptions(const std::string& dataDir = {}) {
    testing_support::GameHarness::Options o;
    o.registerScenes = RegisterGameScenes;
    o.firstScene = "LoadingScene";
    o.dataDir = dataDir;
    return o;
}

void BootToPlay(testing_support::GameHarness& h) {
    h.RunUntil(testing_support::GameIdle, 3000);
    h.RunSeconds(3);
}

UIOption& Options() {
    UIControl& ui = *UIControl::uiControl;
    return *ui.uiOption[size_t(ui.currentOrientation)];
}

int Drawn(testing_support::GameHarness& h, const std::string& name) {
    const auto& frame = h.platform().headlessRenderer().lastFrame();
    return int(std::count_if(frame.begin(), frame.end(), [&](const auto& r) { return r.name == name; }));
}

// Counter "late": choices whose first frame still showed a face-down card with the old back.
void BM_CardBackTapToFrame(benchmark::State& state) {
    testing_support::GameHarness h(GameOptions());
    BootToPlay(h);
    UIOption& options = Options();
    options.Show(false);
    options.OnCardBackBtn();
    h.RunSeconds(1);
    UICardBack& picker = *options.uiCardBack;
    picker.Close(false);
    options.Close(false);
    h.Step();
    const std::vector<CardBase*>& deck = GameControl::gameControl->deck;
    const int faceDown =
        int(std::count_if(deck.begin(), deck.end(), [](const CardBase* c) { return !c->flip; }));
    int late = 0;
    size_t next = 1;
    for (auto _ : state) {
        UICardBackItem& item = *picker.itemList[next];
        item.toggle->SetIsOn(true);
        h.engine().RunFrame();
        state.PauseTiming();
        if (Drawn(h, item.textureName) != faceDown) ++late;
        next = (next + 1) % picker.itemList.size();
        state.ResumeTiming();
    }
    state.counters["late"] = late;
}
BENCHMARK(BM_CardBackTapToFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Manual time: from the picker's show to the frame in which the last picture shows. Counter
// "max_frame_ms": the longest frame meanwhile.
void BM_OpenBackdropPicker(benchmark::State& state) {
    const std::filesystem::path data = testing_support::MakeTempDir("options-bench");
    std::filesystem::create_directories(data / "BG");
    for (int i = 0; i < 20; ++i) WritePng(data / "BG" / ("picture" + std::to_string(i) + ".png"), 1600, 1600);
    double maxFrameMs = 0;
    for (auto _ : state) {
        testing_support::GameHarness h(GameOptions(data.string()));
        BootToPlay(h);
        UIOption& options = Options();
        options.Show(false);
        h.Step();
        const Clock::time_point start = Clock::now();
        options.OnBackdropBtn();
        UIBackdrop& picker = *options.uiBackdrop;
        do {
            const Clock::time_point frame = Clock::now();
            h.engine().RunFrame();
            maxFrameMs =
                std::max(maxFrameMs, std::chrono::duration<double, std::milli>(Clock::now() - frame).count());
        } while (picker.itemList.empty() || picker.Loading());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["max_frame_ms"] = maxFrameMs;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_OpenBackdropPicker)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
