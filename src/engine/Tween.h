#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Easing.h"
#include "engine/Math.h"

namespace engine {

class Behaviour;
class CanvasGroup;
class Drawable;
class GameObject;
class Transform;
struct Life;

enum class LoopType { Restart, Yoyo };

// A value animated over time. The engine's TweenManager advances it in the animation phase of
// every frame, by scaled frame time unless SetUnscaledTime is set.
//
// Timeline: the delay, then `loops` passes of `duration` (-1 loops: forever). The delay runs once
// per start (Restart may run it again). A run heads for the end (forward) or for the start
// (backwards). A forward run that reaches the end completes: OnComplete fires once and, with auto
// kill on (the default), the tween is killed. A backward run that reaches the start fires OnRewind
// instead; it never counts as completion and never kills, so a tween replayed back and forth (turn
// auto kill off) does not repeat its completion action when it is rewound.
//
// A tween with a target (an object or component) checks that the target lives before every step
// and is dropped silently, without callbacks, once it is destroyed. Start values are taken when
// the tween first leaves its delay, so tweens chained in a sequence start where the previous ended;
// a start given beforehand (From, ChangeStartValue) is shown from the first step, delay included.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetUnscaledTime(bool unscaled);
    // The end value given is an offset from the start value (set before From).
    Tween& SetRelative(bool relative = true);
    Tween& SetTarget(const GameObject& object);
    Tween& SetTarget(const Behaviour& component);
    // Swaps the ends: the tween goes from the value given to the value the target has now.
    Tween& From();
    Tween& OnComplete(Callback callback);
    Tween& OnRewind(Callback callback);
    Tween& OnUpdate(Callback callback);

    // Controls; a killed tween ignores them all.
    // Resumes in the current direction (nothing once complete).
    void Play();
    void Pause();
    // Back to the start value at once and playing forward; the delay runs again if includeDelay,
    // and becomes changeDelayTo first when that is not negative.
    void Restart(bool includeDelay = true, float changeDelayTo = -1);
    // Jumps to the end value now and completes (OnComplete fires once; nothing if already
    // complete). A tween that loops forever cannot complete: it is left as it is.
    void Complete();
    void Kill(bool complete = false);
    void PlayForward();
    void PlayBackwards();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return complete_; }
    bool IsBackwards() const { return backwards_; }
    // Seconds played since the delay ended, over all loops.
    float Elapsed() const;
    // Seconds of all loops, without the delay (infinite when looping forever).
    float Duration() const;
    float Delay() const { return delay_; }
    const std::string& id() const { return id_; }
    const GameObject* target() const { return target_; }

  protected:
    explicit Tween(float duration);
    // Takes the start values from the target; called once, when the tween first begins.
    virtual void Capture() {}
    // Swaps start and end for From.
    virtual void SwapEnds() {}
    // Whether the start values are known before the tween begins (they are then shown during
    // the delay).
    virtual bool StartKnown() const { return false; }
    // Shows the tween between two times inside one loop (seconds, 0..duration); `from` is where
    // it was, so that a sequence can run what lies between; fire: callbacks may run.
    virtual void Seek(double from, double to, bool fire) = 0;
    float Progress(double local) const;  // eased 0..1 of a loop time
    bool AtEnd(double local) const { return local >= duration_; }
    bool relative() const { return relative_; }

  private:
    friend class TweenManager;
    friend class Sequence;

    double TotalTime() const;  // delay and all loops
    bool TargetAlive() const;
    // Moves the timeline to t (clamped), rendering what lies between.
    void GoTo(double t, bool fire);
    void RenderSpan(double p0, double p1, bool fire);
    long long LoopOf(double p, bool forward) const;
    double LocalIn(double p, long long loop) const;
    void Step(double dt);
    void Finish();
    void Fire(Callback& callback);

    std::string id_;
    float duration_ = 0;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool autoKill_ = true;
    bool unscaled_ = false;
    bool relative_ = false;

    const GameObject* target_ = nullptr;
    std::weak_ptr<Life> targetLife_;
    bool hasTarget_ = false;

    Callback onComplete_;
    Callback onRewind_;
    Callback onUpdate_;

    double time_ = 0;  // position on the timeline, delay included
    bool started_ = false;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;  // owned by a sequence, not stepped by the manager
    unsigned run_ = 0;     // counts restarts and direction changes
};

using TweenPtr = std::shared_ptr<Tween>;

namespace tween_detail {
inline float Add(float a, float b) {
    return a + b;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
template <class T>
T Lerp(T a, T b, float t) {
    return Mathf::Lerp(a, b, t);
}
}  // namespace tween_detail

// A tween of one value read and written through a getter and a setter.
template <class T>
class ValueTween final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

    // Starts from this value instead of the one the target has when the tween begins.
    ValueTween& ChangeStartValue(T start) {
        start_ = start;
        if (relative()) end_ = tween_detail::Add(start, end_);
        captured_ = true;
        return *this;
    }

  protected:
    void Capture() override {
        if (captured_) return;
        start_ = getter_();
        if (relative()) end_ = tween_detail::Add(start_, end_);
        captured_ = true;
    }
    void SwapEnds() override {
        const T now = getter_();
        start_ = relative() ? tween_detail::Add(now, end_) : end_;
        end_ = now;
        captured_ = true;
    }
    bool StartKnown() const override { return captured_; }
    void Seek(double, double to, bool) override {
        setter_(AtEnd(to) ? end_ : to <= 0 ? start_ : tween_detail::Lerp(start_, end_, Progress(to)));
    }

  private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool captured_ = false;
};

// A tween that changes nothing: a pause, or a timer for its callbacks.
class IntervalTween final : public Tween {
  public:
    explicit IntervalTween(float seconds) : Tween(seconds) {}

  protected:
    void Seek(double, double, bool) override {}
};

// Tweens of the usual properties, started at once and advanced by the engine's TweenManager.
std::shared_ptr<ValueTween<Vector3>> DOMove(Transform& transform, Vector3 to, float duration);
std::shared_ptr<ValueTween<Vector3>> DOLocalMove(Transform& transform, Vector3 to, float duration);
// Moves a UI rectangle's anchored position.
std::shared_ptr<ValueTween<Vector2>> DOAnchorPos(Transform& transform, Vector2 to, float duration);
std::shared_ptr<ValueTween<Vector3>> DOScale(Transform& transform, Vector3 to, float duration);
std::shared_ptr<ValueTween<float>> DOFade(Drawable& drawable, float alpha, float duration);
std::shared_ptr<ValueTween<float>> DOFade(CanvasGroup& group, float alpha, float duration);
// Any value of type float, Vector2, Vector3 or Color; give it a target with SetTarget when the
// getter or setter touches an object.
template <class T>
std::shared_ptr<ValueTween<T>> DOTo(typename ValueTween<T>::Getter getter,
                                    typename ValueTween<T>::Setter setter, T to, float duration);
std::shared_ptr<IntervalTween> DOInterval(float seconds);

}  // namespace engine
