/*
 * Moves a play head through a clip, poses the object for the new time, and then fires the events
 * passed on the way. Looping and ping-pong time runs on unwrapped and is turned into a pass number
 * and a local time when posing or firing. An event's function may stop, replay or move the very
 * state that is stepping, or end its object, so a step remembers the generation it began with and
 * gives up once that differs. Players can look clips up by name in a library held by the engine.
 */
#include "engine/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace {

bool Live(const GameObject& object) {
    return object.life()->alive && !object.pendingDestroy();
}

// The pass a time lies in; a pass boundary belongs to the pass being entered.
long long PassOf(double time, double length, bool forward) {
    // With length 2 and time 4, forward play gives pass 2, while backward play gives pass 1
    // because it is about to run down from 4 to 2.
    auto pass = static_cast<long long>(std::floor(time / length));
    if (!forward && time <= double(pass) * length) --pass;
    return pass;
}

}  // namespace

AnimationClip& AnimationClip::AddEvent(float time, std::function<void(GameObject&)> function) {
    // The upper bound puts a new event behind those of equal time, so they fire in the order added
    // when playing forward. FireBetween stops at the first event out of range and relies on this
    // sorting.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, AnimationEvent{time, std::move(function)});
    return *this;
}

// The clip must not be null. wrapMode is declared before clip_, so it is read from the clip before
// the pointer is moved away.
AnimationState::AnimationState(std::string name, ClipPtr clip)
    : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)) {}

void AnimationState::SetTime(float seconds) {
    time_ = seconds;
    fresh_ = true;
    ++generation_;
}

void AnimationState::Begin() {
    playing_ = true;
    fresh_ = true;
    ++generation_;
}

void AnimationState::End() {
    playing_ = false;
    ++generation_;
}

double AnimationState::LocalIn(double time, long long pass) const {
    const double length = clip_->length;
    const double local = std::clamp(time - double(pass) * length, 0.0, length);
    // Odd ping-pong passes run mirrored: with length 2, time 2.5 lies 0.5 into pass 1 and gives
    // 1.5. Comparing with != 0 also covers negative odd passes, whose remainder is -1.
    return wrapMode == WrapMode::PingPong && pass % 2 != 0 ? length - local : local;
}

void AnimationState::Sample(GameObject& object) const {
    if (!clip_->pose) return;
    const double length = clip_->length;
    // Without a length there is nothing to divide by, so the clip counts as being at its end.
    if (length <= 0) {
        clip_->pose(object, 1);
        return;
    }
    const double local =
        Clamped() ? std::clamp(time_, 0.0, length) : LocalIn(time_, PassOf(time_, length, true));
    clip_->pose(object, float(local / length));
}

bool AnimationState::FireBetween(GameObject& object, double from, double to, unsigned generation) {
    // An event exactly at the start counts only if the head was just placed there; otherwise the
    // previous stretch has fired it. The flag is cleared before any event runs, so a seek made by
    // an event can set it again.
    const bool inclusive = fresh_;
    fresh_ = false;
    const auto& events = clip_->events;
    auto fire = [&](const AnimationEvent& e) {
        if (e.function) e.function(object);
        return generation_ == generation && Live(object);
    };
    if (from <= to) {
        for (const auto& e : events) {
            if (e.time > to) break;
            if ((inclusive ? e.time >= from : e.time > from) && !fire(e)) return false;
        }
    } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->time < to) break;
            if ((inclusive ? it->time <= from : it->time < from) && !fire(*it)) return false;
        }
    }
    return true;
}

AnimationState::Advance AnimationState::Step(GameObject& object, float deltaTime) {
    const ClipPtr clip = clip_;  // an event may give this state another clip
    const unsigned generation = generation_;
    const double length = clip->length;
    const double delta = double(deltaTime) * speed;
    // The object is still posed, but fresh_ stays set, so an event at the head waits for the first
    // real movement.
    if (delta == 0) {
        Sample(object);
        return Advance::Playing;
    }
    const bool forward = delta > 0;
    if (Clamped()) {
        const double end = std::max(length, 0.0);
        const double from = std::clamp(time_, 0.0, end);
        time_ = std::clamp(from + delta, 0.0, end);
        // A state resting at its end no longer moves and is no longer fresh, so a ClampForever
        // state reports Ended once rather than in every frame.
        const bool reached = (forward ? time_ >= end : time_ <= 0) && (time_ != from || fresh_);
        // Posing comes before firing, so events see the object at its new time, and nothing is
        // posed after an event has ended it.
        Sample(object);
        if (!FireBetween(object, from, time_, generation)) return Advance::Interrupted;
        return reached ? Advance::Ended : Advance::Playing;
    }
    const double from = time_;
    const double to = time_ + delta;
    time_ = to;
    Sample(object);
    long long pass = PassOf(from, length, forward);
    // The movement is cut at pass boundaries. A loop of length 1 going from 0.8 to 2.3 fires over
    // the local ranges 0.8 to 1, 0 to 1 and 0 to 0.3.
    for (double at = from;;) {
        const double passEnd = double(forward ? pass + 1 : pass) * length;
        const double segmentEnd = forward ? std::min(to, passEnd) : std::max(to, passEnd);
        if (!FireBetween(object, LocalIn(at, pass), LocalIn(segmentEnd, pass), generation))
            return Advance::Interrupted;
        // A loop starts its next pass afresh; ping-pong turns on a point already passed.
        if (segmentEnd == passEnd) fresh_ = wrapMode == WrapMode::Loop;
        // Landing exactly on a boundary stops here; a loop is then fresh, so its event at local
        // time 0 fires in the next forward step.
        if (segmentEnd == to) return Advance::Playing;
        at = segmentEnd;
        pass += forward ? 1 : -1;
    }
}

ClipLibrary& ClipLibrary::Get() {
    return Engine::Get().Service<ClipLibrary>();
}

void ClipLibrary::Add(ClipPtr clip) {
    // A null clip is ignored. A clip of the same name replaces the entry, while states already
    // holding the old one keep it alive through their own pointer.
    if (clip) clips_[clip->name] = std::move(clip);
}

ClipPtr ClipLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine
