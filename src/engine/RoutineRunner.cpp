/*
 * Keeps started coroutines in a list and resumes each one when the condition it last awaited
 * holds. Awaiting a Wait stores its kind and its due frame, due time or predicate in the
 * coroutine's promise; the passes for frame, fixed update and end of frame read that promise and
 * resume those that are ready. Stopping only marks an entry, and Compact frees marked entries once
 * running_ is back at zero. A routine can therefore start or stop others, or itself, from its own
 * code.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/Debug.h"
#include "engine/Engine.h"

namespace engine {

// Rethrows the exception in flight to learn its type. The coroutine then goes on to its final
// suspend point, so the exception ends this routine and does not reach whoever called resume().
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("routine stopped by an unknown exception");
    }
}

void Wait::Awaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    Engine* engine = Engine::TryGet();
    switch (kind) {
        case WaitKind::Frame:
            // A wait begun in frame 10 is due from frame 11 on.
            p.resumeFrame = engine ? engine->time().frameCount + 1 : 0;
            break;
        case WaitKind::Seconds:
            p.resumeAt = (engine ? engine->time().time : 0) + seconds;
            break;
        case WaitKind::Until:
            p.until = std::move(predicate);
            break;
        default:
            break;
    }
}

namespace {
// Follows the child links to the innermost routine. That one holds the current wait, so both the
// readiness test and resume() must go to it and not to the outer routine.
Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
}  // namespace

RoutineRunner::~RoutineRunner() {
    StopAll();
}

RoutineId RoutineRunner::Start(Routine routine, Behaviour* owner, std::string tag) {
    // No started routine has id 0, since nextId_ counts from 1, so callers can read 0 as nothing
    // to run.
    if (!routine.valid() || routine.done()) return 0;
    auto entry = std::make_unique<Entry>(Entry{nextId_++, std::move(routine), owner, std::move(tag)});
    // Entries live on the heap, so this pointer survives a reallocation of entries_ when the
    // routine starts others during resume().
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    // While this count is above zero Compact returns at once, so a routine that stops itself keeps
    // its frame until it suspends.
    ++running_;
    raw->routine.handle().resume();
    --running_;
    if (raw->routine.done()) raw->stopRequested = true;
    // Read before Compact, which frees the entry if the routine has already finished.
    RoutineId id = raw->id;
    Compact();
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) e->stopRequested = true;
    Compact();
}

void RoutineRunner::StopOwnedBy(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopRequested = true;
    Compact();
}

void RoutineRunner::StopTagged(const std::string& tag) {
    // Untagged routines are left alone even when the given tag is empty.
    for (auto& e : entries_)
        if (!tag.empty() && e->tag == tag) e->stopRequested = true;
    Compact();
}

void RoutineRunner::StopAll() {
    for (auto& e : entries_) e->stopRequested = true;
    Compact();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == id && !e->stopRequested; });
}

bool RoutineRunner::IsTagRunning(const std::string& tag) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->tag == tag && !e->stopRequested; });
}

size_t RoutineRunner::count() const {
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopRequested; }));
}

template <class Visit>
void RoutineRunner::ForEachWait(Visit visit) const {
    for (const auto& e : entries_)
        if (!e->stopRequested) visit(Leaf(e->routine.handle()).promise());
}

bool RoutineRunner::WaitsEveryFrame() const {
    bool every = false;
    // Seconds waits are left out because NextSecondsDue reports them, and None because no pass
    // resumes it.
    ForEachWait([&](const Routine::promise_type& p) {
        every = every || (p.wait != WaitKind::Seconds && p.wait != WaitKind::None);
    });
    return every;
}

double RoutineRunner::NextSecondsDue() const {
    double due = std::numeric_limits<double>::infinity();
    ForEachWait([&](const Routine::promise_type& p) {
        if (p.wait == WaitKind::Seconds) due = std::min(due, p.resumeAt);
    });
    return due;
}

void RoutineRunner::Resume(Entry& entry) {
    ++running_;
    Leaf(entry.routine.handle()).resume();
    --running_;
    // Tests the outer routine, not the leaf: a finished child alone does not end the entry.
    if (entry.routine.done()) entry.stopRequested = true;
}

template <class Ready>
void RoutineRunner::ResumeWhere(Ready ready) {
    // Routines started while resuming wait for the next pass.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        // Fetched by index because a resumed routine may start another and make entries_
        // reallocate.
        Entry* e = entries_[i].get();
        if (e->stopRequested) continue;
        auto& p = Leaf(e->routine.handle()).promise();
        if (ready(p)) Resume(*e);
    }
    Compact();
}

void RoutineRunner::ResumeFrameWaits(std::int64_t frame, double time) {
    ResumeWhere([&](Routine::promise_type& p) {
        switch (p.wait) {
            case WaitKind::Frame:
                return frame >= p.resumeFrame;
            case WaitKind::Seconds:
                return time >= p.resumeAt;
            case WaitKind::Until:
                // An empty predicate counts as already met.
                return !p.until || p.until();
            default:
                return false;
        }
    });
}

void RoutineRunner::ResumeFixedUpdateWaits() {
    ResumeWhere([](Routine::promise_type& p) { return p.wait == WaitKind::FixedUpdate; });
}

void RoutineRunner::ResumeEndOfFrameWaits() {
    ResumeWhere([](Routine::promise_type& p) { return p.wait == WaitKind::EndOfFrame; });
}

void RoutineRunner::Compact() {
    // A routine that stops itself (or is stopped while another runs) is destroyed once no
    // routine is executing, so no frame is destroyed while it runs.
    if (running_ > 0) return;
    // The stable partition keeps the survivors in start order, which is also the order in which
    // they are resumed.
    auto it = std::stable_partition(entries_.begin(), entries_.end(),
                                    [](const auto& e) { return !e->stopRequested; });
    // Finished entries leave entries_ before they are destroyed, so a destructor that calls back
    // into the runner finds the list whole.
    std::vector<std::unique_ptr<Entry>> finished;
    finished.insert(finished.end(), std::make_move_iterator(it), std::make_move_iterator(entries_.end()));
    entries_.erase(it, entries_.end());
    finished.clear();  // destroying frames may run destructors that start or stop routines
}

}  // namespace engine
