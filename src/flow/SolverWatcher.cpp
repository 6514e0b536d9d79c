#include "flow/SolverWatcher.h"

#include <exception>

namespace {

// Short shuffled dives find most wins within a few thousand states, as in dealgen.
constexpr std::uint64_t kDiveStates = 150;

}  // namespace

SolverWatcher::SolverWatcher(Budget budget)
    : limits_{.maxStates = budget.states,
              .maxSeconds = budget.seconds,
              .diveStates = kDiveStates,
              .deferAfter = 0,
              .cancel = &cancel_},
      worker_([this] { Run(); }) {}

SolverWatcher::~SolverWatcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        cancel_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void SolverWatcher::Watch(int revision, const solver::Position& position, solver::DrawMode mode) {
    {
        std::lock_guard lock(mutex_);
        next_ = Job{revision, position, mode};
        cancel_ = true;
    }
    changed_.notify_all();
}

void SolverWatcher::Rest() {
    std::lock_guard lock(mutex_);
    next_.reset();
    cancel_ = true;
}

std::optional<solver::Outcome> SolverWatcher::VerdictOn(int revision) const {
    std::lock_guard lock(mutex_);
    const auto found = verdicts_.find(revision);
    if (found == verdicts_.end()) return std::nullopt;
    return found->second;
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
            cancel_ = false;
            searching_ = true;
        }
        solver::Outcome outcome = solver::Outcome::Unknown;
        try {
            outcome = solver_.Solve(job.position, job.mode, limits_).outcome;
        } catch (const std::exception&) {
            // A position the solver refuses is left undecided.
        }
        Record(job.revision, outcome);
        changed_.notify_all();
    }
}

void SolverWatcher::Record(int revision, solver::Outcome outcome) {
    std::lock_guard lock(mutex_);
    searching_ = false;
    if (cancel_) return;  // a newer position or a rest came while it was searched
    switch (outcome) {
        case solver::Outcome::Won:
            ++tally_.won;
            break;
        case solver::Outcome::Lost:
            ++tally_.lost;
            break;
        case solver::Outcome::Unknown:
            ++tally_.undecided;
            return;
    }
    verdicts_[revision] = outcome;
    if (verdicts_.size() > kVerdictsKept) verdicts_.erase(verdicts_.begin());
}
