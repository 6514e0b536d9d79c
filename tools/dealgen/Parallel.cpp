/*
 * Shares indices out through one atomic counter, so a thread that finishes early simply takes the
 * next.
 */
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace dealgen {

void ParallelFor(std::size_t count, unsigned threads, const std::function<void(unsigned, std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&](unsigned worker) {
        try {
            for (std::size_t index = next++; index < count; index = next++) job(worker, index);
        } catch (...) {
            const std::lock_guard lock(failureLock);
            if (!failure) failure = std::current_exception();
            // Keeps the threads from taking further indices; jobs already running still finish.
            next = count;
        }
    };
    std::vector<std::thread> pool;
    // The calling thread is worker 0, so 4 threads start only 3.
    for (unsigned worker = 1; worker < std::max(threads, 1u); ++worker) pool.emplace_back(work, worker);
    work(0);
    // Joining must come before the rethrow: destroying a joinable std::thread terminates the
    // program.
    for (auto& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
}

unsigned DefaultThreads() {
    return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace dealgen
