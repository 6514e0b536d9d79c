/*
 * Backs the slot table with private anonymous mappings, which the kernel hands out zero-filled, so
 * a new table needs no clearing pass. Each mapping has one owner, and moves exchange pointer and
 * count together.
 */
#include "solver/VisitedSet.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <utility>

namespace solver::detail {

SlotPages::SlotPages(std::size_t count) : count_(count) {
    void* memory = mmap(nullptr, count * sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    slots_ = static_cast<std::uint64_t*>(memory);
}

SlotPages::~SlotPages() {
    if (slots_ != nullptr) munmap(slots_, count_ * sizeof(std::uint64_t));
}

SlotPages::SlotPages(SlotPages&& other) noexcept
    : slots_(std::exchange(other.slots_, nullptr)), count_(std::exchange(other.count_, 0)) {}

// The old mapping passes to `other` and is unmapped by its destructor, at the end of the statement
// when `other` is a temporary.
SlotPages& SlotPages::operator=(SlotPages&& other) noexcept {
    std::swap(slots_, other.slots_);
    std::swap(count_, other.count_);
    return *this;
}

void SlotPages::Zero() { std::fill(slots_, slots_ + count_, 0); }

void SlotPages::Release(std::size_t begin, std::size_t end) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // The start rounds up and the end rounds down, so a page shared with slots outside the range
    // is kept: with 4096-byte pages, bytes 104 to 9000 past a boundary release only 4096 to 8192.
    const auto first = (reinterpret_cast<std::uintptr_t>(slots_ + begin) + page - 1) / page * page;
    const auto last = reinterpret_cast<std::uintptr_t>(slots_ + end) / page * page;
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace solver::detail
