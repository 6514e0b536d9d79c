#pragma once
#include <cstddef>
#include <functional>

namespace dealgen {

// Runs job(worker, index) for every index in [0, count) on `threads` threads (at least one);
// `worker` in [0, threads) lets each thread keep its own solver.
void ParallelFor(std::size_t count, unsigned threads,
                 const std::function<void(unsigned worker, std::size_t index)>& job);

unsigned DefaultThreads();

}  // namespace dealgen
