// Measures, headless: the cost of the frames after the kit starts while a 1 MB remote configuration
// is fetched from a server that spreads its answer over five seconds, against the same frames on
// the desktop; and the time from the game's creation to "ad_config_inited" against the sample, with
// frames run back to back and paced at 60 per second as in a window. Prints its figures; asserts
// nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameHarness.h"
#include "KitFixture.h"
#include "engine/Debug.h"
#include "flow/GameScenes.h"
#include "flow/UILoadingScene.h"
#include "kit/AdConfig.h"
#include "kit/PubSub.h"
#include "kit/RemoteConfigProvider.h"
#include "kit/RemoteConfigService.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::GameHarness;

GameHarness::Options Game() {
    GameHarness::Options options;
    options.registerScenes = RegisterGameScenes;
    options.firstScene = "LoadingScene";
    return options;
}

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void Report(const char* what, std::vector<double> frames) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    const auto over2ms = frames.end() - std::upper_bound(frames.begin(), frames.end(), 2000.0);
    std::printf("%-44s frames %6zu  median %8.1f us  p99 %8.1f us  max %8.1f us  over 2 ms %td\n", what,
                frames.size(), frames[frames.size() / 2], frames[frames.size() * 99 / 100], frames.back(),
                over2ms);
}

// A configuration of about a megabyte: the sample's keys, then filler keys of option text.
std::string MegabyteConfig() {
    std::string json = R"({"ad_provider": "admob=1;own=1", "ad_opts": "banner_on=1;full_on=1")";
    for (int i = 0; json.size() < (1 << 20); ++i)
        json += ", \"filler_" + std::to_string(i) + "\": \"times=2;video_cap=20;video_menu=10;delay=2\"";
    return json + "}";
}

bool Fetching() {
    auto* service = VantorSDK::RemoteConfigService::Instance();
    return service && service->fetching();
}

// The times of the frames that follow the kit's start, with a short pause between frames as a
// window has; the same frames with and without a fetch in flight.
std::vector<double> FramesAfterKitStart(GameHarness& h, int count) {
    bool started = false;
    const int sink = engine::Debug::AddSink([&started](engine::LogLevel, const std::string& line) {
        if (line.find("AdLogicManager InitAds") != std::string::npos) started = true;
    });
    for (int i = 0; i < 100000 && !started; ++i) h.Step();
    engine::Debug::RemoveSink(sink);
    std::vector<double> frames;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        h.Step();
        frames.push_back(Micros(Clock::now() - start));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return frames;
}

void FrameCost() {
    constexpr int kFrames = 4000;
    std::vector<double> desktop;
    {
        GameHarness h(Game());
        desktop = FramesAfterKitStart(h, kFrames);
    }
    kitserver::Options slow;
    slow.slowSeconds = 5;
    kit_test::TestServer server(slow);
    server.Put(kit_test::ConfigPath().substr(1), MegabyteConfig());
    kit_test::AsAndroid android(server.address());
    GameHarness h(Game());
    const std::vector<double> inFlight = FramesAfterKitStart(h, kFrames);
    const bool heldOpen = Fetching();
    double completion = 0;
    for (int i = 0; i < 100000 && Fetching(); ++i) {
        const auto start = Clock::now();
        h.Step();
        completion = Micros(Clock::now() - start);
    }
    Report("game frame after the kit starts, desktop", desktop);
    Report("the same frames, 1 MB fetch in flight", inFlight);
    if (!heldOpen) std::printf("(the fetch ended before the last of those frames)\n");
    std::printf("%-44s %8.1f us\n", "the frame that reads the 1 MB configuration", completion);
}

// One frame's share of a long fallback file: the lines read per frame.
void FallbackShare() {
    std::string table = "key,type,value,segment,priority\n";
    for (int i = 0; i < 100000; ++i)
        table += "k" + std::to_string(i) + ",string,\"times=2;video_cap=" + std::to_string(i) + "\",all,0\n";
    std::istringstream rdr(table);
    VantorSDK::CsvParser::TableReader<VantorSDK::RemoteConfigObject,
                                      std::deque<VantorSDK::RemoteConfigObject>>
        reader(rdr, true);
    std::vector<double> shares;
    for (bool more = true; more;) {
        const auto start = Clock::now();
        more = reader.Read(VantorSDK::RemoteConfigProvider::kFallbackLinesPerFrame);
        shares.push_back(Micros(Clock::now() - start));
    }
    Report("fallback file, one frame's lines (100 000 rows)", shares);
}

void TimeToConfig(bool paced) {
    kit_test::TestServer server(kitserver::Options{KIT_SAMPLE_DIR});
    kit_test::AsAndroid android(server.address());
    const auto first = Clock::now();
    GameHarness h(Game());
    bool posted = false;
    auto record = [&posted](VantorSDK::AdConfig*) { posted = true; };
    VantorSDK::PubSub::AddListener<VantorSDK::AdConfig*>(VantorSDK::AdConfig::AD_CONFIG_INITED,
                                                         {&posted, record});
    double kitStart = 0;
    const int sink = engine::Debug::AddSink([&](engine::LogLevel, const std::string& line) {
        if (line.find("AdSdk begin init config") != std::string::npos)
            kitStart = Micros(Clock::now() - first) / 1000;
    });
    int frames = 1;
    auto next = first;
    while (!posted && frames < 100000) {
        if (paced) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        h.Step();
        ++frames;
    }
    engine::Debug::RemoveSink(sink);
    std::printf("%-44s %8.1f ms after the game was made, %d frames (the kit started at %.1f ms)\n",
                paced ? "ad_config_inited, frames paced at 60 Hz" : "ad_config_inited, frames back to back",
                Micros(Clock::now() - first) / 1000, frames, kitStart);
}

}  // namespace

int main() {
    UILoadingScene::logFilter = engine::LogLevel::Info;  // as the program runs with --device android
    FrameCost();
    FallbackShare();
    TimeToConfig(false);
    TimeToConfig(true);
    return 0;
}
