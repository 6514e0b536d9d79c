#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "solver/Position.h"
#include "solver/Solver.h"

// Decides on a worker thread whether positions of the game can still be won. Each position is a
// copy handed over with the move history's revision it belongs to; a newer one cancels the search
// of the older, so a verdict is only ever given for the revision it was searched for. A search
// has a budget: one that runs out is undecided and says nothing. The thread never touches the
// engine or the table, and is joined when the watcher goes. A build without worker threads (the
// web page) starts none and gives no verdict.
class SolverWatcher {
  public:
    struct Budget {
        double seconds = 2;
        std::uint64_t states = 2'000'000;
    };
    // Searches that ended by their answer or their budget, not cancelled.
    struct Tally {
        int won = 0;
        int lost = 0;
        int undecided = 0;
    };

    SolverWatcher() : SolverWatcher(Budget{}) {}
    explicit SolverWatcher(Budget budget);
    ~SolverWatcher();
    SolverWatcher(const SolverWatcher&) = delete;
    SolverWatcher& operator=(const SolverWatcher&) = delete;

    // Searches the position of `revision` from now on; the search of an older one is cancelled.
    void Watch(int revision, const solver::Position& position, solver::DrawMode mode);
    // Cancels the search in progress and any waiting; nothing is searched until the next Watch.
    void Rest();
    // Won or lost once the position of `revision` is decided; nothing while it is searched, when
    // it is undecided, or for a revision not watched lately.
    std::optional<solver::Outcome> VerdictOn(int revision) const;
    // The first move of the winning line found for `revision`, once it is decided won.
    std::optional<solver::Move> BestMoveOn(int revision) const;
    // The position of `revision` waits or is searched now.
    bool Pending(int revision) const;
    Tally tally() const;
    // Blocks until no position waits or is searched (at most about the budget).
    void WaitIdle() const;

  private:
    struct Verdict {
        solver::Outcome outcome = solver::Outcome::Unknown;
        std::optional<solver::Move> firstMove;
    };
    struct Job {
        int revision = 0;
        solver::Position position;
        solver::DrawMode mode = solver::DrawMode::One;
    };
    static constexpr std::size_t kVerdictsKept = 64;

    void Run();
    void Record(int revision, const solver::SolveResult& result);

    const solver::Limits limits_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::optional<Job> next_;
    bool searching_ = false;
    int searchedRevision_ = 0;  // the job taken last
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};  // set when the search in progress is no longer wanted
    std::map<int, Verdict> verdicts_;
    Tally tally_;
    solver::Solver solver_;  // the worker's alone
    std::thread worker_;     // last: it starts once everything above exists
};
