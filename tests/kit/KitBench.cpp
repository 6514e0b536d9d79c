// Measures, headless: the cost of a frame while a 1 MB remote configuration is fetched from a
// server that spreads its answer over three seconds, against frames without a fetch; and the time
// from the first frame to "ad_config_inited" against the sample, with frames run back to back and
// paced at 60 per second as in a window. Prints its figures; asserts nothing.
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
    std::printf("%-44s frames %6zu  median %8.1f us  p99 %8.1f us  max %8.1f us\n", what, frames.size(),
                frames[frames.size() / 2], frames[frames.size() * 99 / 100], frames.back());
}

// A configuration of about a megabyte: the sample's keys, then filler keys of option text.
std::string MegabyteConfig() {
    std::string json = R"({"ad_provider": "admob=1;own=1", "ad_opts": "banner_on=1;full_on=1")";
    for (int i = 0; json.size() < (1 << 20); ++i)
        json += ", \"filler_" + std::to_string(i) + "\": \"times=2;video_cap=20;video_menu=10;delay=2\"";
    return json + "}";
}

void FrameCost() {
    std::vector<double> plain, inFlight;
    double completion = 0;
    {
        GameHarness h(Game());
        h.Step(300);
        for (int i = 0; i < 2000; ++i) {
            const auto start = Clock::now();
            h.Step();
            plain.push_back(Micros(Clock::now() - start));
        }
    }
    kitserver::Options slow;
    slow.slowSeconds = 3;
    kit_test::TestServer server(slow);
    server.Put(kit_test::ConfigPath().substr(1), MegabyteConfig());
    kit_test::AsAndroid android(server.address());
    GameHarness h(Game());
    auto fetching = [] {
        auto* service = VantorSDK::RemoteConfigService::Instance();
        return service && service->fetching();
    };
    while (!fetching()) h.Step();
    while (fetching()) {
        const auto start = Clock::now();
        h.Step();
        const double took = Micros(Clock::now() - start);
        if (fetching())
            inFlight.push_back(took);
        else
            completion = took;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    Report("game frame, no fetch", plain);
    Report("game frame, 1 MB fetch in flight (slow server)", inFlight);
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
    std::printf("%-44s %8.1f ms after the first frame, %d frames (the kit started at %.1f ms)\n",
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
