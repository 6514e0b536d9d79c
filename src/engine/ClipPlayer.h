#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/EngineService.h"

namespace engine {

// A component that plays clips. While it is enabled on an active object, the engine's
// ClipPlayerSystem advances it in the animation phase by scaled frame time.
class ClipPlayer : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
    // Whether a state is playing, so that the coming frames pose the object.
    virtual bool isPlaying() const = 0;

  protected:
    friend class ClipPlayerSystem;
    virtual void Advance(float deltaTime) = 0;
};

class ClipPlayerSystem : public EngineService {
  public:
    void Add(ClipPlayer* player);
    void Remove(ClipPlayer* player);
    void OnAnimate(float deltaTime, float unscaledDeltaTime) override;
    bool Animating() const override;

  private:
    std::vector<ClipPlayer*> players_;
    bool holes_ = false;
};

}  // namespace engine
