/*
 * Moves tweens along a timeline of a delay followed by loops, and builds the ready-made tweens for
 * transforms, drawables and canvas groups. Step turns frame time into a new timeline position,
 * GoTo checks the target and captures start values when they are due, and RenderSpan cuts the
 * movement at loop boundaries into Seek calls that write the value. Callbacks can restart, reverse
 * or kill the tween in the middle of this, so code that has run them checks killed_ and compares
 * run_ with its earlier value before acting on an end. The DO functions register each tween with
 * TweenManager on creation, so callers set options on the returned pointer.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/TweenManager.h"

namespace engine {

namespace {
// Frame times are floats summed over many frames: a time within this of an end counts as there.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, the endless marker tested elsewhere as loops_ < 0, and 0
    // becomes 1.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetTarget(const GameObject& object) {
    target_ = &object;
    targetLife_ = object.life();
    hasTarget_ = true;
    return *this;
}

Tween& Tween::SetTarget(const Behaviour& component) {
    target_ = &component.gameObject();
    // The life comes from the component, not its object, so the tween is tied to the component
    // itself.
    targetLife_ = component.life();
    hasTarget_ = true;
    return *this;
}

Tween& Tween::From() {
    // Swapping the ends reads the current value through the getter, which may refer to the target,
    // so a dead target must be ruled out first.
    if (TargetAlive()) SwapEnds();
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnRewind(Callback callback) {
    onRewind_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

void Tween::Play() {
    // A backward run already at or before the end of the delay has nothing left to play.
    if (killed_ || complete_ || (backwards_ && time_ <= delay_)) return;
    playing_ = true;
}

void Tween::Pause() {
    playing_ = false;
}

void Tween::Restart(bool includeDelay, float changeDelayTo) {
    if (killed_) return;
    // Shows the start value without callbacks. This uses the old delay, so it must come before
    // changeDelayTo is applied. A tween that has neither started nor been given a start has no
    // value to show yet.
    if (started_ || StartKnown()) GoTo(delay_, false);
    // GoTo kills the tween when its target is gone.
    if (killed_) return;
    if (changeDelayTo >= 0) delay_ = changeDelayTo;
    time_ = includeDelay ? 0 : delay_;
    ++run_;
    backwards_ = false;
    complete_ = false;
    playing_ = true;
}

void Tween::Complete() {
    if (killed_ || complete_ || loops_ < 0) return;
    // If a callback inside Step called this, the changed run_ stops that Step from finishing the
    // tween a second time.
    ++run_;
    backwards_ = false;
    GoTo(TotalTime(), true);
    // GoTo may have killed the tween, through a dead target or a callback, and then OnComplete
    // must not fire.
    if (!killed_) Finish();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    killed_ = true;
    playing_ = false;
}

void Tween::PlayForward() {
    if (killed_ || complete_) return;
    if (backwards_) ++run_;
    backwards_ = false;
    playing_ = true;
}

void Tween::PlayBackwards() {
    if (killed_) return;
    if (!backwards_) ++run_;
    backwards_ = true;
    // Clearing this lets a finished tween be rewound, and later played forward to completion
    // again.
    complete_ = false;
    playing_ = time_ > delay_;
}

float Tween::Elapsed() const {
    return float(std::max(0.0, time_ - delay_));
}

float Tween::Duration() const {
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * float(loops_);
}

float Tween::Progress(double local) const {
    return Evaluate(ease_, duration_ > 0 ? float(local / duration_) : 1.0f);
}

double Tween::TotalTime() const {
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : delay_ + double(duration_) * loops_;
}

bool Tween::TargetAlive() const {
    if (!hasTarget_) return true;
    auto life = targetLife_.lock();
    // The raw pointer target_ is read only after the life record says the target is alive; the
    // order of these tests matters.
    return life && life->alive && !target_->pendingDestroy();
}

// Every rendered change passes through here, so the target check at the top guards the getter and
// setter calls that follow. Times are split into the part after the delay: with a delay of 1,
// moving from 0.9 to 1.1 renders the span 0 to 0.1.
void Tween::GoTo(double t, bool fire) {
    if (!TargetAlive()) {
        killed_ = true;
        playing_ = false;
        return;
    }
    t = std::clamp(t, 0.0, TotalTime());
    const double p0 = std::max(0.0, time_ - delay_);
    const double p1 = std::max(0.0, t - delay_);
    time_ = t;
    if (!started_) {
        // Inside the delay, time advances but nothing is captured or shown, and OnUpdate stays
        // quiet, unless the start is already known.
        if (t < delay_ && !StartKnown()) return;
        started_ = true;
        Capture();
    }
    RenderSpan(p0, p1, fire);
    if (fire && !killed_ && onUpdate_) Fire(onUpdate_);
}

// Needs a duration above zero. With duration 2 and 3 loops, p = 4 gives loop 2 going forward but
// loop 1 going backward, and p = 6 is held to the last loop, 2.
long long Tween::LoopOf(double p, bool forward) const {
    auto loop = static_cast<long long>(std::floor(p / duration_));
    // A loop boundary belongs to the loop being entered.
    if (!forward && loop > 0 && p <= double(loop) * duration_) --loop;
    if (loops_ > 0) loop = std::min<long long>(loop, loops_ - 1);
    return std::max(0LL, loop);
}

double Tween::LocalIn(double p, long long loop) const {
    const double local = std::clamp(p - double(loop) * duration_, 0.0, double(duration_));
    // Odd yoyo loops run mirrored: with duration 2, p = 2.5 lies 0.5 into loop 1 and gives 1.5,
    // where Restart gives 0.5.
    return loopType_ == LoopType::Yoyo && loop % 2 == 1 ? duration_ - local : local;
}

// Calls Seek once per loop touched, so a large step skips no loop. With duration 2 and Restart,
// going from 1.5 to 2.5 seeks 1.5 to 2, jumps silently from 2 to 0, then seeks 0 to 0.5. With Yoyo
// the second loop begins at 2, where the first ended, so there is no jump and it seeks 2 to 1.5.
void Tween::RenderSpan(double p0, double p1, bool fire) {
    // LoopOf would divide by zero here. AtEnd(0) holds for a zero duration, so a ValueTween writes
    // its end value.
    if (duration_ <= 0) {
        Seek(0, 0, fire);
        return;
    }
    const bool forward = p1 >= p0;
    const long long first = LoopOf(p0, forward);
    const long long last = LoopOf(p1, forward);
    const long long step = forward ? 1 : -1;
    double at = LocalIn(p0, first);
    for (long long loop = first;; loop += step) {
        const double entry =
            LocalIn(loop == first ? p0 : double(forward ? loop : loop + 1) * duration_, loop);
        if (entry != at) Seek(at, entry, false);  // a restarting loop jumps back
        const double exit = LocalIn(loop == last ? p1 : double(forward ? loop + 1 : loop) * duration_, loop);
        Seek(entry, exit, fire);
        at = exit;
        // A callback run by Seek may have killed the tween, and then no further loop may be shown.
        if (loop == last || killed_) break;
    }
}

void Tween::Step(double dt) {
    if (killed_ || !playing_) return;
    const unsigned run = run_;
    if (backwards_) {
        // The backward run stops at the end of the delay, or where it stands if that is earlier,
        // so it never moves forward to reach its start.
        const double start = std::min(time_, double(delay_));
        double t = time_ - dt;
        if (t <= start + kTimeEpsilon) t = start;
        GoTo(t, true);
        // A callback that restarted or reversed the tween has changed run_, and OnRewind no longer
        // applies to this run.
        if (killed_ || run != run_ || time_ > start) return;
        playing_ = false;
        if (onRewind_) Fire(onRewind_);
        return;
    }
    const double total = TotalTime();
    double t = time_ + dt;
    // Snaps to the exact end so that rounding does not cost an extra frame: with a total of 1, a
    // time of 0.999995 becomes 1. An endless tween has an infinite total and never gets here.
    if (t >= total - kTimeEpsilon) t = total;
    GoTo(t, true);
    if (!killed_ && run == run_ && time_ >= total) Finish();
}

void Tween::Finish() {
    const unsigned run = run_;
    playing_ = false;
    // Set before the callback, so a Complete() call from inside it returns at once instead of
    // firing it again.
    complete_ = true;
    if (onComplete_) Fire(onComplete_);
    // A callback that called Restart or PlayBackwards has changed run_ and cleared complete_,
    // which spares the tween from auto kill.
    if (autoKill_ && !killed_ && run == run_ && complete_) killed_ = true;
}

void Tween::Fire(Callback& callback) {
    // Keeps this tween alive and lets the callback replace itself.
    auto keep = weak_from_this().lock();
    Callback running = std::move(callback);
    // While the callback runs its slot is empty, so it cannot be fired again from within itself,
    // and a filled slot afterwards means that it set a replacement, which is kept.
    callback = nullptr;
    running();
    if (!callback) callback = std::move(running);
}

namespace {

// Sets the target before registering. The getters and setters hold plain references, so this
// target is what stops them from being called after the object or component is destroyed.
template <class T>
std::shared_ptr<ValueTween<T>> Start(std::shared_ptr<ValueTween<T>> tween, const Behaviour* component,
                                     const GameObject& object) {
    if (component)
        tween->SetTarget(*component);
    else
        tween->SetTarget(object);
    return TweenManager::Get().Add(std::move(tween));
}

}  // namespace

std::shared_ptr<ValueTween<Vector3>> DOMove(Transform& transform, Vector3 to, float duration) {
    return Start(std::make_shared<ValueTween<Vector3>>(
                     [&transform] { return transform.position(); },
                     [&transform](const Vector3& v) { transform.SetPosition(v); }, to, duration),
                 nullptr, transform.gameObject());
}

std::shared_ptr<ValueTween<Vector3>> DOLocalMove(Transform& transform, Vector3 to, float duration) {
    return Start(std::make_shared<ValueTween<Vector3>>(
                     [&transform] { return transform.localPosition(); },
                     [&transform](const Vector3& v) { transform.SetLocalPosition(v); }, to, duration),
                 nullptr, transform.gameObject());
}

std::shared_ptr<ValueTween<Vector2>> DOAnchorPos(Transform& transform, Vector2 to, float duration) {
    return Start(std::make_shared<ValueTween<Vector2>>(
                     [&transform] { return transform.anchoredPosition(); },
                     [&transform](const Vector2& v) { transform.SetAnchoredPosition(v); }, to, duration),
                 nullptr, transform.gameObject());
}

std::shared_ptr<ValueTween<Vector3>> DOScale(Transform& transform, Vector3 to, float duration) {
    return Start(std::make_shared<ValueTween<Vector3>>(
                     [&transform] { return transform.localScale(); },
                     [&transform](const Vector3& v) { transform.SetLocalScale(v); }, to, duration),
                 nullptr, transform.gameObject());
}

// Touches only the alpha channel, leaving the other color channels free to change meanwhile. The
// drawable itself is the target, not just its object.
std::shared_ptr<ValueTween<float>> DOFade(Drawable& drawable, float alpha, float duration) {
    return Start(std::make_shared<ValueTween<float>>([&drawable] { return drawable.color.a; },
                                                     [&drawable](const float& a) { drawable.color.a = a; },
                                                     alpha, duration),
                 &drawable, drawable.gameObject());
}

std::shared_ptr<ValueTween<float>> DOFade(CanvasGroup& group, float alpha, float duration) {
    return Start(
        std::make_shared<ValueTween<float>>([&group] { return group.alpha; },
                                            [&group](const float& a) { group.alpha = a; }, alpha, duration),
        &group, group.gameObject());
}

// Sets no target, so the tween runs until it is killed, whatever happens to the objects its
// functions touch.
template <class T>
std::shared_ptr<ValueTween<T>> DOTo(typename ValueTween<T>::Getter getter,
                                    typename ValueTween<T>::Setter setter, T to, float duration) {
    return TweenManager::Get().Add(
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, duration));
}

// The template body lives in this source file, so other files can link only against the types
// instantiated here; a new value type needs its own line.
template std::shared_ptr<ValueTween<float>> DOTo<float>(ValueTween<float>::Getter, ValueTween<float>::Setter,
                                                        float, float);
template std::shared_ptr<ValueTween<Vector2>> DOTo<Vector2>(ValueTween<Vector2>::Getter,
                                                            ValueTween<Vector2>::Setter, Vector2, float);
template std::shared_ptr<ValueTween<Vector3>> DOTo<Vector3>(ValueTween<Vector3>::Getter,
                                                            ValueTween<Vector3>::Setter, Vector3, float);
template std::shared_ptr<ValueTween<Color>> DOTo<Color>(ValueTween<Color>::Getter, ValueTween<Color>::Setter,
                                                        Color, float);

std::shared_ptr<IntervalTween> DOInterval(float seconds) {
    return TweenManager::Get().Add(std::make_shared<IntervalTween>(seconds));
}

}  // namespace engine
