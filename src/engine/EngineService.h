#pragma once
#include <vector>

#include "engine/Platform.h"

namespace engine {

// A per-engine subsystem that takes part in the frame. Each hook runs at its place in the frame
// order (see Engine::RunFrame); services run in the order they were created.
class EngineService {
  public:
    virtual ~EngineService() = default;
    // Platform events of this frame, before any update.
    virtual void OnInput(const std::vector<PlatformEvent>&) {}
    // Tweens and clip animations advance here, after routines and before LateUpdate.
    virtual void OnAnimate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    // After LateUpdate and the end-of-frame routines, before drawing.
    virtual void OnEndOfFrame() {}
    // Whether it has work of its own for the coming frames (a tween, a clip, a transfer), so that
    // the next frame must follow at the frame rate rather than wait for an event.
    virtual bool Animating() const { return false; }
};

}  // namespace engine
