#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/EngineService.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Platform.h"
#include "engine/RoutineRunner.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

class Behaviour;
class GameObject;
class Drawable;
class InputState;
class SceneRenderer;

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

struct EngineOptions {
    std::string assetsPath = "assets";  // holds Resources/ and StreamingAssets/
    std::string dataPath;               // the player's data directory
    std::uint64_t seed = 0;             // 0: seeded from the clock
    int targetFrameRate = 60;
    RuntimePlatform runtimePlatform = RuntimePlatform::LinuxPlayer;
};

// The engine: owns the scenes, the component registry, the routine runner, the messenger and
// the services, and runs frames in a fixed order.
class Engine {
  public:
    // The longest wait between frames: behaviours that look at the clock in their updates see it
    // move at least this often. It is within the largest frame time and the fixed steps one frame
    // runs, so game time and fixed steps lose nothing over a wait.
    static constexpr double kLongestWait = 0.1;
    // The frame that builds a scene and the scene's first frame.
    static constexpr int kFramesHeldForNewScene = 2;

    Engine(Platform& platform, EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Get();
    static Engine* TryGet();

    // One frame, in this order:
    //  1. wait for the frame's start; platform events; input state; pointer events routed
    //  2. FixedUpdate steps that are due (50 Hz), each followed by the fixed-update routine waits
    //  3. Start of components new since the last frame, then Update
    //  4. routines resumed (frame, seconds and until waits)
    //  5. tweens and clip animations advanced
    //  6. LateUpdate
    //  7. end-of-frame routine waits; end-of-frame service work (layout); deferred destruction;
    //     scene loads
    //  8. drawing, only when the picture differs from the last one drawn or the window lost it;
    //     not in the frame that built a scene nor in the scene's first frame: its objects start in
    //     that frame, and what they begin there (a routine that waits a frame) ends in the next,
    //     so the last picture (if any) stays on the screen until the new scene is whole
    void RunFrame();
    // When the next frame is due, in the platform's seconds. At the frame rate while anything may
    // change on its own: this frame drew, had events or held the last picture; a tween or clip
    // plays; a routine waits for frames or a condition; a scene loads; a transfer runs. Otherwise
    // at the first routine due on seconds, and never later than kLongestWait after this frame.
    double NextFrameDue();
    // Runs frames until the application quits or maxFrames have run (0: no limit). Between frames
    // due later than the frame rate it waits for platform events up to NextFrameDue(), and an event
    // that ends the wait starts the next frame at once.
    std::int64_t Run(std::int64_t maxFrames = 0);
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    bool paused() const { return paused_; }
    bool focused() const { return focused_; }

    Platform& platform() { return platform_; }
    const EngineOptions& options() const { return options_; }
    TimeState& time() { return time_; }
    RoutineRunner& routines() { return routines_; }
    Messenger::Bus& messenger() { return messenger_; }
    SceneManager& scenes() { return scenes_; }
    InputState& input() { return *input_; }
    SceneRenderer& sceneRenderer() { return *sceneRenderer_; }
    std::mt19937_64& random() { return random_; }

    // The service of type T, made on first use and destroyed with the engine.
    template <class T>
    T& Service() {
        auto it = services_.find(typeid(T));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto service = std::make_unique<T>();
        T& ref = *service;
        services_.emplace(typeid(T), service.get());
        serviceOrder_.push_back(std::move(service));
        return ref;
    }
    template <class T>
    T* FindService() {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Every live component of type T on an active object.
    template <class T>
    std::vector<T*> FindObjectsOfType() {
        std::vector<T*> out;
        for (Behaviour* b : behaviours_)
            if (auto* t = b ? dynamic_cast<T*>(b) : nullptr; t && IsLive(*b)) out.push_back(t);
        return out;
    }
    template <class T>
    T* FindObjectOfType() {
        for (Behaviour* b : behaviours_)
            if (auto* t = b ? dynamic_cast<T*>(b) : nullptr; t && IsLive(*b)) return t;
        return nullptr;
    }

    // Sends an application event to every component of an active object.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

  private:
    friend class GameObject;
    friend class Behaviour;
    friend class SceneManager;
    static bool IsLive(const Behaviour& b);
    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Behaviour* component);
    void HandlePlatformEvents();
    void RunStarts();
    template <class F>
    void ForEachBehaviour(F f);
    void FlushDestroyed();
    void DeliverQuit();
    bool ServicesAnimating() const;

    Platform& platform_;
    EngineOptions options_;
    TimeState time_;
    double lastFrameStart_ = 0;
    double nextFrameAt_ = 0;
    double fixedAccumulator_ = 0;
    bool frameChanged_ = true;  // this frame drew, had events or held the last picture
    int framesHeld_ = 0;        // frames still to come that keep the last picture
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool paused_ = false;
    bool focused_ = true;
    std::mt19937_64 random_;
    Messenger::Bus messenger_;
    std::vector<Behaviour*> behaviours_;
    bool behaviourHoles_ = false;
    std::vector<WeakRef<GameObject>> destroyObjects_;
    std::vector<WeakRef<Behaviour>> destroyComponents_;
    std::vector<PlatformEvent> events_;
    std::unordered_map<std::type_index, EngineService*> services_;
    std::vector<std::unique_ptr<EngineService>> serviceOrder_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    SceneManager scenes_;
    RoutineRunner routines_;
};

}  // namespace engine
