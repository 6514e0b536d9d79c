#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineService.h"

namespace engine {

class GameObject;

enum class WrapMode {
    Once,          // plays to the end and stops
    Loop,          // starts again at the end
    PingPong,      // runs back and forth
    ClampForever,  // plays to the end and holds there, still playing
};

// A call at a time of a clip, on the object the clip plays on.
struct AnimationEvent {
    float time = 0;  // seconds
    std::function<void(GameObject&)> function;
};

// An animation: a length, a wrap mode, a pose of the object over normalized time (0..1 within one
// pass) and timed events. Shared between players; not changed once in use.
struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::function<void(GameObject&, float normalizedTime)> pose;
    std::vector<AnimationEvent> events;  // by time

    AnimationClip& AddEvent(float time, std::function<void(GameObject&)> function);
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// The playback of one clip: its time, speed and wrap mode.
class AnimationState {
  public:
    AnimationState(std::string name, ClipPtr clip);

    float speed = 1;
    WrapMode wrapMode;

    const std::string& name() const { return name_; }
    const ClipPtr& clip() const { return clip_; }
    float length() const { return clip_->length; }
    bool playing() const { return playing_; }
    // Seconds played; past the length for a state that loops.
    float time() const { return float(time_); }
    // Moves the play head without firing the events between; an event exactly there will fire.
    void SetTime(float seconds);
    float normalizedTime() const { return length() > 0 ? time() / length() : 1.0f; }
    void SetNormalizedTime(float t) { SetTime(t * length()); }

    enum class Advance { Playing, Ended, Interrupted };
    // Moves the play head by deltaTime × speed, poses the object, and fires the events passed, in
    // the order passed (once per pass of a looping clip, even when one frame spans several).
    // Ended: a Once or ClampForever clip reached its end this time; Interrupted: an event's
    // function changed this state or ended the object.
    Advance Step(GameObject& object, float deltaTime);
    // Poses the object at the current time.
    void Sample(GameObject& object) const;

  private:
    friend class ClipAnimation;
    friend class Animator;
    void Begin();  // starts playing from the current time
    void End();    // stops playing
    // Local time within pass `pass` of a looping clip.
    double LocalIn(double time, long long pass) const;
    bool FireBetween(GameObject& object, double from, double to, unsigned generation);
    bool Clamped() const {
        return wrapMode == WrapMode::Once || wrapMode == WrapMode::ClampForever || length() <= 0;
    }

    std::string name_;
    ClipPtr clip_;
    double time_ = 0;
    bool playing_ = false;
    bool fresh_ = true;        // the play head has not yet passed its current position
    unsigned generation_ = 0;  // changes when the state is played, stopped or moved
};

// Clips by name, so templates can name them; per engine.
class ClipLibrary : public EngineService {
  public:
    static ClipLibrary& Get();
    void Add(ClipPtr clip);
    ClipPtr Find(std::string_view name) const;

  private:
    std::map<std::string, ClipPtr, std::less<>> clips_;
};

}  // namespace engine
