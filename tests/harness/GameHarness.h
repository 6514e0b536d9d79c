#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace testing_support {

// Boots the game's scenes on the headless backend with a temporary data directory, a fake clock
// and a fixed seed, and drives it: frames, pointer gestures at world positions, keys and the
// application's life (pause, resume, focus, quit, boot again on the same data).
class GameHarness {
  public:
    struct Options {
        engine::Vector2Int window{720, 1280};
        std::uint64_t seed = 1;
        std::int64_t startUnixSeconds = 1767268800;  // 2026-01-01 12:00 UTC
        int localOffsetSeconds = 0;
        std::string assetsPath;  // default: the repository's assets
        std::string dataDir;     // default: a fresh temporary directory, removed afterwards
        // Registers the scenes on a new engine; the first scene named is loaded.
        std::function<void(engine::SceneManager&)> registerScenes;
        std::string firstScene;
    };

    GameHarness() : GameHarness(Options{}) {}
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    void Boot();
    // Ends the engine as the program would at exit (objects destroyed, stores closed).
    void Shutdown();
    // Shutdown, then Boot on the same data directory; the clock keeps its time.
    void Reboot();
    bool running() const { return engine_ != nullptr; }

    void Step(int frames = 1);
    // Steps until the condition holds; false if it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);
    void RunSeconds(double seconds);

    void PointerDown(engine::Vector2 world);
    void PointerMove(engine::Vector2 world);
    void PointerUp(engine::Vector2 world);
    // Press and release at one place, a frame apart.
    void Tap(engine::Vector2 world);
    // Press, move in steps (one frame each), release.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8);
    void PressKey(engine::Key key, bool ctrl = false);
    void Back() { PressKey(engine::Key::Escape); }
    void Pause();
    void Resume();
    void Focus(bool focused);
    // Closes the window: the application pauses, then quits; the engine is shut down.
    void Quit();
    void SetWindowSize(engine::Vector2Int size);

    engine::Engine& engine() { return *engine_; }
    platform::HeadlessPlatform& platform() { return *platform_; }
    engine::FakeClock& clock() { return *clock_; }
    const std::string& dataDir() const { return options_.dataDir; }
    const std::vector<std::string>& log() const { return log_; }
    bool LogContains(const std::string& text) const;

  private:
    void Push(engine::PlatformEvent::Type type, engine::Vector2 world = {});

    Options options_;
    bool ownsDataDir_ = false;
    double timeBase_ = 0;  // virtual seconds carried across reboots
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::shared_ptr<engine::FakeClock> clock_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> log_;
    int sink_ = 0;
};

// A fresh empty directory under the system's temporary folder.
std::string MakeTempDir(const std::string& prefix);

}  // namespace testing_support
