#pragma once
#include <string_view>
#include <vector>

#include "engine/EngineService.h"
#include "engine/Tween.h"

namespace engine {

// The running tweens of one engine, advanced in the animation phase. A tween created before the
// animation phase of a frame takes that frame's time as its first step; one created during it (in
// a callback) starts with the next frame. Kill by id or target acts on top-level tweens only, not
// on tweens nested in a sequence.
class TweenManager : public EngineService {
  public:
    // The manager of the running engine.
    static TweenManager& Get();

    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        Register(tween);
        return tween;
    }

    // Kill every tween with this id, or on this target; returns how many were killed.
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const GameObject& target, bool complete = false);
    // Whether a tween on this target is playing.
    static bool IsTweening(const GameObject& target);
    // Tweens held, playing or not (killed ones leave at the next frame).
    size_t Count() const { return tweens_.size() + added_.size(); }

    void OnAnimate(float deltaTime, float unscaledDeltaTime) override;
    // A tween plays (waiting out its delay counts).
    bool Animating() const override;

  private:
    void Register(TweenPtr tween);
    template <class F>
    static int KillIf(F matches, bool complete);

    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> added_;  // made while the tweens are stepped
    bool stepping_ = false;
};

}  // namespace engine
