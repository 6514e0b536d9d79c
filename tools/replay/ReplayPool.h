#pragma once
#include <condition_variable>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "solver/Rating.h"

namespace replay {

// Game tables in child processes, one each, so that replays run side by side: the engine behind a
// table is one per process. Make the pool before starting any thread (the children are forked).
class ReplayPool {
  public:
    // Throws std::runtime_error when a child cannot build its table from `assetsPath`.
    ReplayPool(const std::string& assetsPath, unsigned processes);
    ~ReplayPool();
    ReplayPool(const ReplayPool&) = delete;
    ReplayPool& operator=(const ReplayPool&) = delete;

    // The game's verdict on a win, from the next free child; safe to call from several threads.
    // Throws std::runtime_error when the child is gone.
    bool PlaysToWin(const solver::Deal& deal, solver::DrawMode mode, std::span<const solver::Move> moves);
    solver::WinReplay Hook();

  private:
    struct Child {
        int pid = -1;
        int socket = -1;
    };

    std::vector<Child> children_;
    std::vector<std::size_t> idle_;
    std::mutex lock_;
    std::condition_variable freed_;
};

}  // namespace replay
