/*
 * Runs a complete engine inside a test, without a display or real time. Boot puts together
 * platform, clock and engine in that order, and the input methods push an event to the platform
 * and then call Step, so the engine has run a frame with it on return. Step also turns the
 * engine's quit request into Shutdown, after which engine_ and platform_ are null until the next
 * Boot. Options, log, clock and the time reached stay in the harness, so Reboot can carry on from
 * them.
 */
#include "GameHarness.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "engine/Debug.h"
#include "engine/Screen.h"

namespace testing_support {

namespace fs = std::filesystem;

std::string MakeTempDir(const std::string& prefix) {
    // Process id and counter together keep names apart, between processes and within one: the
    // first call with the prefix "solitaire-test" in process 4711 gives solitaire-test-4711-0.
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() /
                   (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a directory of this name may remain from an earlier run.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

GameHarness::GameHarness(Options options) : options_(std::move(options)) {
    if (options_.assetsPath.empty()) options_.assetsPath = SOLITAIRE_ASSETS_DIR;
    if (options_.dataDir.empty()) {
        options_.dataDir = MakeTempDir("solitaire-test");
        ownsDataDir_ = true;
    }
    // Added before Boot and removed after Shutdown, so log_ also holds the lines of the first boot
    // and the last teardown.
    sink_ =
        engine::Debug::AddSink([this](engine::LogLevel, const std::string& line) { log_.push_back(line); });
    Boot();
}

GameHarness::~GameHarness() {
    Shutdown();
    engine::Debug::RemoveSink(sink_);
    engine::Clock::Set(nullptr);
    if (ownsDataDir_) {
        std::error_code ignored;
        fs::remove_all(options_.dataDir, ignored);
    }
}

void GameHarness::Boot() {
    if (engine_) return;
    platform_ = std::make_unique<platform::HeadlessPlatform>(options_.window);
    platform_->WaitUntil(timeBase_);
    if (!clock_) {
        // The clock is made once. Its function looks at platform_ on each call, so after a reboot
        // it follows the new platform, and while there is none it answers timeBase_.
        clock_ = std::make_shared<engine::FakeClock>(
            options_.startUnixSeconds, options_.localOffsetSeconds,
            [this] { return platform_ ? platform_->Seconds() : timeBase_; });
    }
    engine::Clock::Set(clock_);
    engine::EngineOptions eo;
    eo.assetsPath = options_.assetsPath;
    eo.dataPath = options_.dataDir;
    eo.seed = options_.seed;
    engine_ = std::make_unique<engine::Engine>(*platform_, eo);
    if (options_.registerScenes) options_.registerScenes(engine_->scenes());
    if (!options_.firstScene.empty()) engine_->scenes().LoadScene(options_.firstScene);
    Step();
}

void GameHarness::Shutdown() {
    if (!engine_) return;
    timeBase_ = platform_->Seconds();
    // The engine was built on a reference to the platform, so it has to go first.
    engine_.reset();
    platform_.reset();
}

void GameHarness::Reboot() {
    Shutdown();
    Boot();
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames && engine_; ++i) {
        engine_->RunFrame();
        if (engine_->quitRequested()) Shutdown();
    }
}

bool GameHarness::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
        // The engine has quit, so the condition gets its last call with engine_ null and must not
        // reach for engine() then.
        if (!engine_) return condition();
    }
    return condition();
}

void GameHarness::RunSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: at 60 frames a second, 0.33 s is 19.8, which becomes
    // 20.3 and so 20 frames.
    int frames = int(seconds * engine_->options().targetFrameRate + 0.5);
    Step(frames);
}

void GameHarness::Push(engine::PlatformEvent::Type type, engine::Vector2 world) {
    engine::PlatformEvent e;
    e.type = type;
    e.position = engine::Screen::WorldToScreen(world);
    platform_->Push(e);
}

void GameHarness::PointerDown(engine::Vector2 world) {
    Push(engine::PlatformEvent::Type::PointerDown, world);
    Step();
}
void GameHarness::PointerMove(engine::Vector2 world) {
    Push(engine::PlatformEvent::Type::PointerMove, world);
    Step();
}
void GameHarness::PointerUp(engine::Vector2 world) {
    Push(engine::PlatformEvent::Type::PointerUp, world);
    Step();
}

void GameHarness::Tap(engine::Vector2 world) {
    PointerDown(world);
    PointerUp(world);
}

void GameHarness::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    PointerDown(from);
    // Counts from 1 because the press is already at the start point; with 8 steps the moves land
    // at 1/8, 2/8 and so on to 8/8, the end point itself.
    for (int i = 1; i <= steps; ++i) PointerMove(from + (to - from) * (float(i) / float(steps)));
    PointerUp(to);
}

void GameHarness::PressKey(engine::Key key, bool ctrl) {
    engine::PlatformEvent e;
    e.key = key;
    e.ctrl = ctrl;
    e.type = engine::PlatformEvent::Type::KeyDown;
    platform_->Push(e);
    Step();
    e.type = engine::PlatformEvent::Type::KeyUp;
    platform_->Push(e);
    Step();
}

void GameHarness::Pause() {
    Push(engine::PlatformEvent::Type::Paused);
    Step();
}
void GameHarness::Resume() {
    Push(engine::PlatformEvent::Type::Resumed);
    Step();
}

void GameHarness::Focus(bool focused) {
    Push(focused ? engine::PlatformEvent::Type::FocusGained : engine::PlatformEvent::Type::FocusLost);
    Step();
}

void GameHarness::Quit() {
    Push(engine::PlatformEvent::Type::CloseRequested);
    Step();
    Shutdown();
}

void GameHarness::SetWindowSize(engine::Vector2Int size) {
    platform_->SetWindowSize(size);
    Step();
}

bool GameHarness::LogContains(const std::string& text) const {
    for (auto& line : log_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
