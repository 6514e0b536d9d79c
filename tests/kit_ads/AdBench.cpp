// Measures, headless, the game booted as Android against a kit server on 127.0.0.1 serving the
// sample folder, with the consent form answered and the ads loaded:
// - the frame cost (wall and main-thread CPU) of the idle table on the desktop default, with a
//   banner shown, and from an interstitial's request to its first 60 frames on the screen;
// - the memory after 100 full-screen ads (interstitials and rewarded videos in turn, the banner
//   hidden and shown around each), against the same run on the desktop default and as Android
//   with the kit server down (the kit runs, no ad loads), each run in a process of its own so
//   that its peak is its own.
// Prints one JSON line; asserts nothing.
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameHarness.h"
#include "GameIdle.h"
#include "KitFixture.h"
#include "engine/Graphics.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "flow/GameScenes.h"
#include "flow/UILoadingScene.h"
#include "kit/AdSdk.h"
#include "kit/SelfAdInterstitial.h"
#include "kit/network/LocalAdNetwork.h"
#include "kit/network/LocalAdViews.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::GameHarness;
using VantorSDK::AdSdk;

constexpr int kMeasuredFrames = 1200;
constexpr int kInterstitialOpenings = 12;
constexpr int kFramesOnScreen = 60;
constexpr int kAdShows = 100;
constexpr int kWaitFrames = 20000;  // about a minute of frames with their pauses

GameHarness::Options Game() {
    GameHarness::Options options;
    options.registerScenes = RegisterGameScenes;
    options.firstScene = "LoadingScene";
    return options;
}

double CpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

struct Frames {
    std::vector<double> wall, cpu;
};

// One frame, timed, then a short pause as a window has, so the server's answers arrive.
void TimedStep(GameHarness& h, Frames& into, const std::function<void()>& before = {}) {
    const auto start = Clock::now();
    const double cpu = CpuMicros();
    if (before) before();
    h.Step();
    into.cpu.push_back(CpuMicros() - cpu);
    into.wall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void PausedStep(GameHarness& h) {
    h.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// Steps until done() holds (asked once per frame, so it may act); false after that many frames.
bool RunUntil(GameHarness& h, const std::function<bool()>& done, int frames = kWaitFrames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        PausedStep(h);
    }
    return false;
}

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * std::size_t(percent) / 100)];
}

std::string Json(const char* name, const Frames& f) {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "\"%s\": {\"frames\": %zu, \"wall_median_us\": %.1f, \"wall_p95_us\": %.1f, "
                  "\"cpu_median_us\": %.1f, \"cpu_p95_us\": %.1f}",
                  name, f.wall.size(), Percentile(f.wall, 50), Percentile(f.wall, 95), Percentile(f.cpu, 50),
                  Percentile(f.cpu, 95));
    return buf;
}

// The ad view (a root with a canvas) of that name that is up, or nullptr.
engine::GameObject* View(GameHarness& h, const char* name) {
    for (engine::Canvas* canvas : h.engine().FindObjectsOfType<engine::Canvas>()) {
        engine::GameObject& root = canvas->gameObject();
        if (root.name() == name && !root.pendingDestroy() && root.activeInHierarchy()) return &root;
    }
    return nullptr;
}

bool Press(GameHarness& h, const char* view, const char* button) {
    engine::GameObject* root = View(h, view);
    engine::GameObject* child = root ? root->Find(button) : nullptr;
    if (!child || !child->activeInHierarchy()) return false;
    auto* b = engine::Bind<engine::Button>(*root, button, "ad_bench");
    if (!b) return false;
    b->onClick.Invoke();
    return true;
}

// A full-screen ad is up: the network's view or the self-promotion window ("own").
bool FullScreenUp(GameHarness& h) {
    return View(h, "AdFullScreen") || VantorSDK::SelfAdInterstitial::IsAnyShowing();
}

// Presses the close button of the full-screen ad that is up once it offers one (a rewarded
// video once it has paid); false while there is none to press.
bool CloseFullScreen(GameHarness& h) {
    if (engine::GameObject* root = View(h, "AdFullScreen")) {
        auto* view = root->GetComponent<VantorSDK::network::LocalFullScreenView>();
        return view && view->remaining() <= 0 && Press(h, "AdFullScreen", "Close");
    }
    for (auto* window : h.engine().FindObjectsOfType<VantorSDK::SelfAdInterstitial>()) {
        engine::Button* close = window->uiCloseBtn;
        if (window->gameObject().activeInHierarchy() && close && close->gameObject().activeInHierarchy()) {
            close->onClick.Invoke();
            return true;
        }
    }
    return false;
}

// The game from its loading screen to an idle table; as Android, with the consent given and
// the banner, an interstitial and a rewarded video loaded. False (with a line on standard
// error) when it does not get there.
bool Boot(GameHarness& h, bool android) {
    if (!RunUntil(h, [&] { return testing_support::GameIdle() || View(h, "ConsentForm"); })) {
        std::fprintf(stderr, "ad_bench: the game did not start\n");
        return false;
    }
    if (android) {
        if (!RunUntil(h, [&] { return Press(h, "ConsentForm", "Panel/Consent"); })) {
            std::fprintf(stderr, "ad_bench: no consent form\n");
            return false;
        }
        AdSdk& ads = *AdSdk::Instance();
        if (!RunUntil(
                h, [&] { return View(h, "AdBanner") && ads.IsInterstitialReady() && ads.IsVideoReady(); })) {
            std::fprintf(stderr, "ad_bench: the ads did not load\n");
            return false;
        }
    }
    return RunUntil(h, testing_support::GameIdle);
}

std::string FrameCost(const std::string& server) {
    Frames desktop, banner, interstitial;
    {
        GameHarness h(Game());
        if (!Boot(h, false)) return {};
        for (int i = 0; i < kMeasuredFrames; ++i) TimedStep(h, desktop);
    }
    kit_test::AsAndroid android(server);
    GameHarness h(Game());
    if (!Boot(h, true)) return {};
    for (int i = 0; i < kMeasuredFrames; ++i) TimedStep(h, banner);
    AdSdk& ads = *AdSdk::Instance();
    int opened = 0, selfPromotions = 0;
    for (int n = 0; n < kInterstitialOpenings; ++n) {
        if (!RunUntil(h, [&] { return ads.IsInterstitialReady(); })) break;
        TimedStep(h, interstitial, [&] { ads.ShowInterstitial(); });
        int onScreen = 0;
        for (int i = 0; i < kWaitFrames && onScreen < kFramesOnScreen; ++i) {
            TimedStep(h, interstitial);
            if (FullScreenUp(h)) ++onScreen;
        }
        if (onScreen < kFramesOnScreen) break;
        ++opened;
        selfPromotions += VantorSDK::SelfAdInterstitial::IsAnyShowing();
        RunUntil(h, [&] { return CloseFullScreen(h); });
        RunUntil(h, [&] { return !FullScreenUp(h); });
    }
    char count[96];
    std::snprintf(count, sizeof count, "\"interstitials_opened\": %d, \"of_them_self_promotion\": %d", opened,
                  selfPromotions);
    return Json("frame_desktop_idle", desktop) + ", " + Json("frame_banner", banner) + ", " +
           Json("frame_interstitial_opening", interstitial) + ", " + count;
}

double CurrentRssMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Memory {
    double peakMb = 0, bootedMb = 0, halfwayMb = 0, currentMb = 0, trimmedMb = 0;
    int shows = 0, livePictures = 0;
};

// What a memory run talks to: nothing (the desktop default), a kit server that is down (the kit
// runs as Android and no ad loads), or the sample kit server.
enum class Run { Desktop, KitServerDown, Ads };

// The run of kAdShows full-screen ads, or as many frames of the same game where none can show.
// Runs in the calling process; prints "shows live booted halfway current trimmed" on standard output.
void AdShows(Run run, const std::string& server) {
    const bool android = run == Run::Ads;
    std::optional<kit_test::AsAndroid> asAndroid;
    if (run == Run::Ads) asAndroid.emplace(server);
    if (run == Run::KitServerDown) asAndroid.emplace(kit_test::ClosedAddress());
    int shows = 0;
    {
        GameHarness h(Game());
        if (!Boot(h, android)) std::_Exit(1);
        h.Step(600);  // the kit's start-up has ended, whatever it found
        AdSdk& ads = *AdSdk::Instance();
        const double bootedMb = CurrentRssMb();
        double halfwayMb = 0;
        for (int n = 0; n < kAdShows; ++n) {
            const bool video = n % 2 == 1;
            ads.HideBanner();
            PausedStep(h);
            ads.ShowBanner();
            ads.PopVideoTimes = 0;  // the run's video cap is not what is measured
            if (android &&
                !RunUntil(h, [&] { return video ? ads.IsVideoReady() : ads.IsInterstitialReady(); }))
                break;
            if (video)
                ads.ShowRewardedVideo(nullptr);
            else
                ads.ShowInterstitial();
            // Up to the longest ad's countdown and its delay on the desktop, where none shows.
            const int frames = android ? kWaitFrames : 7 * 60;
            if (RunUntil(
                    h, [&] { return FullScreenUp(h); }, frames)) {
                RunUntil(h, [&] { return CloseFullScreen(h); });
                RunUntil(h, [&] { return !FullScreenUp(h); });
                ++shows;
            }
            if (n + 1 == kAdShows / 2) halfwayMb = CurrentRssMb();
        }
        h.Step(60);
        const double currentMb = CurrentRssMb();
        malloc_trim(0);  // what is still held, without the memory the allocator keeps for reuse
        std::printf("%d %d %.1f %.1f %.1f %.1f\n", shows, VantorSDK::network::LocalAdNetwork::livePictures(),
                    bootedMb, halfwayMb, currentMb, CurrentRssMb());
    }
    std::fflush(stdout);
    std::_Exit(0);
}

// AdShows in a child process: its peak and the figures it printed.
Memory InChild(Run run, const std::string& server) {
    int out[2];
    Memory m;
    if (pipe(out) != 0) return m;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        AdShows(run, server);
    }
    close(out[1]);
    char buf[256] = {};
    std::size_t got = 0;
    for (ssize_t n; got + 1 < sizeof buf && (n = read(out[0], buf + got, sizeof buf - 1 - got)) > 0;)
        got += std::size_t(n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "ad_bench: the memory run %d failed\n", int(run));
        return m;
    }
    std::sscanf(buf, "%d %d %lf %lf %lf %lf", &m.shows, &m.livePictures, &m.bootedMb, &m.halfwayMb,
                &m.currentMb, &m.trimmedMb);
    m.peakMb = double(usage.ru_maxrss) / 1024.0;
    return m;
}

}  // namespace

int main() {
    UILoadingScene::logFilter = engine::LogLevel::Info;  // as the program runs with --device android
    kit_test::TestServer server(kitserver::Options{KIT_SAMPLE_DIR});
    const Memory desktop = InChild(Run::Desktop, {});
    const Memory down = InChild(Run::KitServerDown, {});
    const Memory ads = InChild(Run::Ads, server.address());
    const std::string frames = FrameCost(server.address());
    std::printf(
        "{%s, \"memory\": {\"ad_shows\": %d, \"live_pictures\": %d, \"ads_peak_rss_mb\": %.1f, "
        "\"ads_rss_after_boot_mb\": %.1f, \"ads_rss_after_50_mb\": %.1f, \"ads_rss_after_100_mb\": %.1f, "
        "\"ads_rss_after_100_trimmed_mb\": %.1f, \"desktop_rss_trimmed_mb\": %.1f, "
        "\"desktop_peak_rss_mb\": %.1f, \"desktop_rss_mb\": %.1f, \"server_down_peak_rss_mb\": %.1f, "
        "\"server_down_rss_mb\": %.1f, \"peak_over_desktop_mb\": %.1f, \"rss_over_desktop_mb\": %.1f, "
        "\"peak_over_server_down_mb\": %.1f, \"rss_over_server_down_mb\": %.1f}}\n",
        frames.c_str(), ads.shows, ads.livePictures, ads.peakMb, ads.bootedMb, ads.halfwayMb, ads.currentMb,
        ads.trimmedMb, desktop.trimmedMb, desktop.peakMb, desktop.currentMb, down.peakMb, down.currentMb,
        ads.peakMb - desktop.peakMb, ads.currentMb - desktop.currentMb, ads.peakMb - down.peakMb,
        ads.currentMb - down.currentMb);
    return 0;
}
