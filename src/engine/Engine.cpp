/*
 * Runs the frame loop and keeps the list of behaviours that its phases call. RunFrame measures
 * time, handles events, steps the behaviours, routines and services, then destroys what was
 * queued, advances scene loading and draws. Behaviours register in a flat list that may gain
 * entries or null holes while it is being walked; the holes are closed in FlushDestroyed. Run
 * repeats frames and uses NextFrameDue to sleep while nothing is changing.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
Engine* current = nullptr;
// Bounds the catch-up work after a slow frame; RunFrame drops the steps beyond this.
constexpr int kMaxFixedStepsPerFrame = 5;

// Whether the window lost or uncovered its contents, or changed, so that the frame is drawn even
// if it looks like the last one.
bool WindowNeedsDrawing(const std::vector<PlatformEvent>& events) {
    using T = PlatformEvent::Type;
    return std::any_of(events.begin(), events.end(), [](const PlatformEvent& e) {
        return e.type == T::Exposed || e.type == T::Resized || e.type == T::Resumed ||
               e.type == T::FocusGained;
    });
}
}  // namespace

Engine::Engine(Platform& platform, EngineOptions options)
    : platform_(platform),
      options_(std::move(options)),
      input_(std::make_unique<InputState>()),
      sceneRenderer_(std::make_unique<SceneRenderer>()) {
    if (current) Debug::LogError("A second engine was created while one is running");
    current = this;
    std::uint64_t seed = options_.seed;
    if (seed == 0) seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    random_.seed(seed);
    lastFrameStart_ = platform_.Seconds();
    nextFrameAt_ = lastFrameStart_;
    // Creating the event system here places it in serviceOrder_ ahead of services first used after
    // construction, so it gets each frame's input before them.
    Service<EventSystem>();
}

Engine::~Engine() {
    routines_.StopAll();
    scenes_.UnloadAll();
    FlushDestroyed();
    // Teardown code may have started new routines, so they are stopped a second time before the
    // services go.
    routines_.StopAll();
    // The map holds plain pointers, so it is emptied before their owners are destroyed. The
    // services then go newest first, while current is still set.
    services_.clear();
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    messenger_.Clear();
    current = nullptr;
}

Engine& Engine::Get() {
    return *current;
}
Engine* Engine::TryGet() {
    return current;
}

// Does not look at enabledState_, so the FindObject functions also return disabled components on
// active objects.
bool Engine::IsLive(const Behaviour& b) {
    return !b.pendingDestroy_ && b.owner_ && b.owner_->activeInHierarchy();
}

void Engine::Register(Behaviour* b) {
    b->registryIndex_ = behaviours_.size();
    behaviours_.push_back(b);
}

// Leaves a null hole instead of erasing, because a loop over the list may be running. The slot is
// compared first, so a second call for the same behaviour changes nothing.
void Engine::Unregister(Behaviour* b) {
    if (b->registryIndex_ < behaviours_.size() && behaviours_[b->registryIndex_] == b) {
        behaviours_[b->registryIndex_] = nullptr;
        behaviourHoles_ = true;
    }
}

void Engine::QueueDestroy(GameObject* object) {
    destroyObjects_.emplace_back(object);
}
void Engine::QueueDestroy(Behaviour* component) {
    destroyComponents_.emplace_back(component);
}

void Engine::Quit() {
    quitRequested_ = true;
}

template <class F>
void Engine::ForEachBehaviour(F f) {
    // The count is taken once, so behaviours added by a callback wait for a later pass. Indexing
    // stays valid when such an addition makes the vector reallocate.
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->enabledState_ && !b->pendingDestroy_) f(*b);
    }
}

void Engine::SendApplicationPause(bool paused) {
    paused_ = paused;
    ForEachBehaviour([&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    focused_ = focused;
    ForEachBehaviour([&](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Engine::HandlePlatformEvents() {
    using T = PlatformEvent::Type;
    for (const PlatformEvent& e : events_) {
        input_->Apply(e);
        switch (e.type) {
            case T::Paused:
                if (!paused_) SendApplicationPause(true);
                break;
            case T::Resumed:
                if (paused_) SendApplicationPause(false);
                break;
            case T::FocusGained:
                if (!focused_) SendApplicationFocus(true);
                break;
            case T::FocusLost:
                if (focused_) SendApplicationFocus(false);
                break;
            case T::CloseRequested:
                // Closing counts as a pause, so behaviours get OnApplicationPause before
                // OnApplicationQuit. Quit() only sets a flag, and the current frame still runs to
                // its end.
                if (!paused_) SendApplicationPause(true);
                Quit();
                break;
            case T::Resized: {
                ScreenOrientation wanted = Screen::requestedOrientation();
                // With LandscapeLeft requested, a 720 by 1280 window gives landscape false against
                // a wanted true, so the screen is rotated.
                bool landscape = e.size.x > e.size.y;
                if (wanted != ScreenOrientation::AutoRotation &&
                    landscape != (wanted == ScreenOrientation::LandscapeLeft))
                    Screen::Rotate();
                break;
            }
            default:
                break;
        }
    }
}

// A component added by another's Start() waits for the next frame, and a disabled one waits until
// it is enabled. The flag is set before the call, so started_ already reads true inside Start().
void Engine::RunStarts() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->enabledState_ && !b->started_ && !b->pendingDestroy_) {
            b->started_ = true;
            b->Start();
        }
    }
}

void Engine::FlushDestroyed() {
    // Teardown may queue further destructions, so the lists are moved out before they are walked
    // and the loop repeats until both stay empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto objects = std::move(destroyObjects_);
        auto components = std::move(destroyComponents_);
        destroyObjects_.clear();
        destroyComponents_.clear();
        for (auto& ref : components) {
            Behaviour* c = ref.get();
            // The reference is null if the component has already gone, for example when it was
            // queued twice.
            if (!c) continue;
            GameObject::TeardownComponent(*c);
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](const auto& p) { return p.get() == c; });
        }
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (!o) continue;
            o->Teardown();
            auto owned = o->Detach();
        }
    }
    if (behaviourHoles_) {
        std::erase(behaviours_, nullptr);
        // Unregister finds a slot through registryIndex_, so the indices must be rewritten after
        // the list closes up.
        for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = i;
        behaviourHoles_ = false;
    }
}

void Engine::DeliverQuit() {
    quitDelivered_ = true;
    ForEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

void Engine::RunFrame() {
    const double period = 1.0 / std::max(1, options_.targetFrameRate);
    platform_.WaitUntil(nextFrameAt_);
    double now = platform_.Seconds();
    // The first frame has no earlier one to measure from, so it is given one full period.
    double elapsed = time_.frameCount == 0 ? period : now - lastFrameStart_;
    lastFrameStart_ = now;
    // Adding the period to the planned time, not the actual one, keeps small delays from piling
    // up. A frame that is far behind restarts from now: due at 1.000 but begun at 1.050, at 60
    // frames a second, the next is due at 1.050 rather than 1.017, so missed frames are not
    // replayed.
    nextFrameAt_ = std::max(nextFrameAt_ + period, now);

    // Caps the step after a long stall. Game time then falls behind realtimeSinceStartup, which is
    // not capped.
    float unscaled = float(std::min<double>(elapsed, time_.maximumDeltaTime));
    time_.frameCount++;
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup = now;

    // 1. events
    input_->BeginFrame();
    events_.clear();
    platform_.PollEvents(events_);
    HandlePlatformEvents();
    sceneRenderer_->UpdateCanvases();
    // Indexed because a service created inside a callback grows this vector; the new one still
    // gets its call in the same pass.
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnInput(events_);

    // 2. fixed steps
    fixedAccumulator_ += time_.deltaTime;
    // Past the limit the loop goes on subtracting without running steps, so the backlog is
    // dropped. With 0.15 accumulated and steps of 0.02, seven are subtracted, five run and about
    // 0.01 is carried over. fixedDeltaTime must be above 0 for the loop to end.
    for (int steps = 0; fixedAccumulator_ >= time_.fixedDeltaTime; ++steps) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        if (steps >= kMaxFixedStepsPerFrame) continue;
        ForEachBehaviour([](Behaviour& b) {
            // Start() comes later in the frame, so a new component gets its first FixedUpdate in a
            // following frame.
            if (b.started_) b.FixedUpdate();
        });
        routines_.ResumeFixedUpdateWaits();
    }

    // 3. start and update
    RunStarts();
    ForEachBehaviour([](Behaviour& b) {
        if (b.started_) b.Update();
    });

    // 4. routines
    routines_.ResumeFrameWaits(time_.frameCount, time_.time);

    // 5. animation
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnAnimate(time_.deltaTime, unscaled);

    // 6. late update
    ForEachBehaviour([](Behaviour& b) {
        if (b.started_) b.LateUpdate();
    });

    // 7. end of frame
    routines_.ResumeEndOfFrameWaits();
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnEndOfFrame();
    FlushDestroyed();
    // Set before the drawing step, so this frame uses up the first of the two holds and the new
    // scene's first frame the second.
    if (scenes_.Step()) framesHeld_ = kFramesHeldForNewScene;
    if (quitRequested_ && !quitDelivered_) DeliverQuit();

    // 8. drawing
    using Redraw = SceneRenderer::Redraw;
    const bool held = framesHeld_ > 0;
    const Redraw redraw = held                          ? Redraw::Hold
                          : WindowNeedsDrawing(events_) ? Redraw::Always
                                                        : Redraw::IfChanged;
    if (held) --framesHeld_;
    const bool drew = sceneRenderer_->Draw(redraw);
    frameChanged_ = drew || held || !events_.empty();
}

bool Engine::ServicesAnimating() const {
    return std::any_of(serviceOrder_.begin(), serviceOrder_.end(),
                       [](const auto& service) { return service->Animating(); });
}

double Engine::NextFrameDue() {
    if (frameChanged_ || routines_.WaitsEveryFrame() || scenes_.loading() || ServicesAnimating())
        return nextFrameAt_;
    double due = lastFrameStart_ + kLongestWait;
    // Routine times are in game seconds, so the gap is divided by timeScale: 0.04 game seconds at
    // half speed is 0.08 real seconds. At a scale of 0 game time stands still and only
    // kLongestWait applies.
    if (time_.timeScale > 0)
        due = std::min(due, lastFrameStart_ + (routines_.NextSecondsDue() - time_.time) / time_.timeScale);
    return std::max(due, nextFrameAt_);
}

std::int64_t Engine::Run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    while (!quitRequested_ && (maxFrames == 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
        if (const double due = NextFrameDue(); due > nextFrameAt_ && !quitRequested_) {
            platform_.WaitForEvents(due);
            // The wait may have ended early on an event, so the due time moves to the present and
            // RunFrame starts without waiting again.
            nextFrameAt_ = platform_.Seconds();
        }
    }
    return frames;
}

}  // namespace engine
