/*
 * Arranges tweens by start time and moves them together as the sequence's own time changes.
 * Placing a tween extends the duration where needed; Seek then drives the members forward in start
 * order, pausing at each end it passes, or backward in reverse order. Callbacks are members of
 * zero length, so they follow the same path.
 */
#include "engine/Sequence.h"

#include <algorithm>

#include "engine/TweenManager.h"

namespace engine {

namespace {
// Tolerance in seconds for comparing times that carry rounding error.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Sequence& Sequence::Append(TweenPtr tween) {
    Place(duration_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, TweenPtr tween) {
    Place(std::max(0.0f, at), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Leaves lastStart_ alone, so a Join after an interval still starts with the tween placed
    // before it.
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    auto call = std::make_shared<IntervalTween>(0);
    call->OnComplete(std::move(callback));
    Place(std::max(0.0f, at), std::move(call));
    return *this;
}

void Sequence::Place(double at, TweenPtr tween) {
    if (!tween || tween.get() == this) return;
    tween->nested_ = true;
    // Must precede TotalTime below, as an endless tween has no finite end to place on the
    // timeline.
    if (tween->loops_ < 0) tween->loops_ = 1;
    // With a duration of 2, appending a 1 second tween gives 3; joining one of 0.5 seconds then
    // ends at 2.5 and leaves 3.
    duration_ = std::max(duration_, float(at + tween->TotalTime()));
    lastStart_ = at;
    auto after = std::upper_bound(entries_.begin(), entries_.end(), at,
                                  [](double start, const Entry& e) { return start < e.start; });
    entries_.insert(after, Entry{at, std::move(tween)});
}

void Sequence::Seek(double from, double to, bool fire) {
    if (to < from) {
        SeekBackward(to, fire);
        return;
    }
    // Stops at every member end passed, so that a long frame completes members in time order.
    for (double at = from; !killed_;) {
        double stop = to;
        for (const Entry& e : entries_) {
            const double end = e.start + e.tween->TotalTime();
            // With ends at 1 and 2, a move from 0.5 to 3 stops at 1, 2 and 3. Ends within the
            // tolerance of the current time are skipped, so each round advances.
            if (end > at + kTimeEpsilon && end < stop) stop = end;
        }
        SeekForward(stop, fire);
        if (stop >= to) break;
        at = stop;
    }
}

void Sequence::SeekForward(double to, bool fire) {
    // Members are copied out: a callback may end this sequence or free the member's entry.
    for (size_t i = 0; i < entries_.size() && !killed_; ++i) {
        const double start = entries_[i].start;
        TweenPtr member = entries_[i].tween;
        if (member->killed_ || to + kTimeEpsilon < start) continue;
        const double total = member->TotalTime();
        const bool reached = to + kTimeEpsilon >= start + total;
        // A member that is passed goes exactly to its total time, so it finishes on its end value
        // however long the frame was.
        member->GoTo(reached ? total : to - start, fire);
        if (reached && !member->killed_ && !member->complete_) {
            // Set before the callback fires, so a later forward seek does not fire it again.
            member->complete_ = true;
            if (fire && member->onComplete_) member->Fire(member->onComplete_);
        }
    }
}

void Sequence::SeekBackward(double to, bool fire) {
    for (size_t i = entries_.size(); i-- > 0 && !killed_;) {
        const double start = entries_[i].start;
        TweenPtr member = entries_[i].tween;
        // Skips members that lie wholly ahead and have not begun.
        if (member->killed_ || (to < start && member->time_ <= 0)) continue;
        member->GoTo(to - start, fire);
        // Reopens a member that was rewound from its end, so playing forward can complete it
        // again.
        if (to + kTimeEpsilon < start + member->TotalTime()) member->complete_ = false;
    }
}

std::shared_ptr<Sequence> DOSequence() {
    return TweenManager::Get().Add(std::make_shared<Sequence>());
}

}  // namespace engine
