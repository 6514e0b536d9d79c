/*
 * Judges table positions on one background thread. Watch leaves a job in a single place, Run takes
 * it and searches without holding the lock, and Record files the verdict under the job's revision
 * for callers to poll. A newer job replaces a waiting one and cancels a running search, so jobs
 * never queue up. The mutex guards the shared state, and the solver sees cancel_ through the
 * limits.
 */
#include "flow/SolverWatcher.h"

#include <exception>

#include "engine/WorkerThreads.h"

namespace {

// Short shuffled dives find most wins within a few thousand states, as in dealgen.
constexpr std::uint64_t kDiveStates = 150;

}  // namespace

// The limits hold the address of cancel_, so they are tied to this object. The thread may run
// before the constructor ends, so the members it uses have to be initialised before worker_.
SolverWatcher::SolverWatcher(Budget budget)
    : limits_{.maxStates = budget.states,
              .maxSeconds = budget.seconds,
              .diveStates = kDiveStates,
              .deferAfter = 0,
              .cancel = &cancel_},
      worker_(engine::kWorkerThreads ? std::thread([this] { Run(); }) : std::thread()) {}

// The flags change under the lock so the worker cannot miss the wake-up between its test and its
// wait. The join keeps the members alive until Run has returned.
SolverWatcher::~SolverWatcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        cancel_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SolverWatcher::Watch(int revision, const solver::Position& position, solver::DrawMode mode) {
    if (!worker_.joinable()) return;  // a build without threads judges nothing
    {
        std::lock_guard lock(mutex_);
        next_ = Job{revision, position, mode};
        cancel_ = true;
    }
    changed_.notify_all();
}

// Drops the waiting job and cancels the running one; verdicts already filed stay readable.
void SolverWatcher::Rest() {
    std::lock_guard lock(mutex_);
    next_.reset();
    cancel_ = true;
}

std::optional<solver::Outcome> SolverWatcher::VerdictOn(int revision) const {
    std::lock_guard lock(mutex_);
    const auto found = verdicts_.find(revision);
    if (found == verdicts_.end()) return std::nullopt;
    return found->second.outcome;
}

// Also empty for a lost position, or a won one that came without moves.
std::optional<solver::Move> SolverWatcher::BestMoveOn(int revision) const {
    std::lock_guard lock(mutex_);
    const auto found = verdicts_.find(revision);
    return found == verdicts_.end() ? std::nullopt : found->second.firstMove;
}

// A cancelled search stops counting at once, even while the solver is still returning.
bool SolverWatcher::Pending(int revision) const {
    std::lock_guard lock(mutex_);
    return (next_ && next_->revision == revision) ||
           (searching_ && !cancel_ && searchedRevision_ == revision);
}

SolverWatcher::Tally SolverWatcher::tally() const {
    std::lock_guard lock(mutex_);
    return tally_;
}

void SolverWatcher::WaitIdle() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || (!next_ && !searching_); });
}

void SolverWatcher::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || next_.has_value(); });
            if (stopping_) return;
            job = std::move(*next_);
            next_.reset();
            // Cleared under the lock that takes the job, so a Watch or Rest that follows sets it
            // again and is not lost.
            cancel_ = false;
            searching_ = true;
            searchedRevision_ = job.revision;
        }
        solver::SolveResult result;
        try {
            result = solver_.Solve(job.position, job.mode, limits_);
        } catch (const std::exception&) {
            // A position the solver refuses is left undecided.
        }
        // Reached after an exception too, because Record is what clears searching_; otherwise
        // WaitIdle would keep waiting.
        Record(job.revision, result);
        changed_.notify_all();
    }
}

void SolverWatcher::Record(int revision, const solver::SolveResult& result) {
    std::lock_guard lock(mutex_);
    searching_ = false;
    if (cancel_) return;  // a newer position or a rest came while it was searched
    switch (result.outcome) {
        case solver::Outcome::Won:
            ++tally_.won;
            break;
        case solver::Outcome::Lost:
            ++tally_.lost;
            break;
        case solver::Outcome::Unknown:
            ++tally_.undecided;
            // Counted but not filed, so VerdictOn gives the same empty answer as for a revision
            // never searched.
            return;
    }
    Verdict& verdict = verdicts_[revision];
    verdict.outcome = result.outcome;
    if (result.outcome == solver::Outcome::Won && !result.moves.empty())
        verdict.firstMove = result.moves.front();
    // A call adds at most one entry, so removing one is enough to hold the limit.
    if (verdicts_.size() > kVerdictsKept) verdicts_.erase(verdicts_.begin());
}
