#pragma once
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>
#include <vector>

namespace solver::detail {

// Memory straight from the system, so that a freed table goes back to it at once: through the heap,
// tables of a few megabytes stay with the thread that freed them.
template <typename T>
struct PageAllocator {
    using value_type = T;
    PageAllocator() = default;
    template <typename U>
    PageAllocator(const PageAllocator<U>&) {}
    T* allocate(std::size_t n) {
        void* memory =
            mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t n) { munmap(memory, n * sizeof(T)); }
    bool operator==(const PageAllocator&) const = default;
};

// Set of non-zero 64-bit position keys: open addressing, linear probing, doubled at three quarters
// load. A key's place follows from its high bits, so keys that differ only in low bits lie in one run.
class VisitedSet {
  public:
    VisitedSet() { Clear(); }

    // Empties the set and gives back memory a large search took.
    void Clear() {
        if (!Shrink()) std::fill(slots_.begin(), slots_.end(), 0);
        size_ = 0;
    }

    // Gives back the memory of a set grown large, emptying it; false (and the set kept) when small.
    bool Shrink() {
        if (slots_.size() == initialSlots) return false;
        Slots(initialSlots, 0).swap(slots_);
        shift_ = ShiftFor(initialSlots);
        size_ = 0;
        return true;
    }

    // True if the key was not in the set yet.
    bool Insert(std::uint64_t key) {
        if (4 * (size_ + 1) > 3 * slots_.size()) Grow();
        if (!Place(slots_, shift_, key)) return false;
        ++size_;
        return true;
    }

    // Asks for the memory where `key` would lie, ahead of a look-up.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(&slots_[key >> shift_]); }

    // True if `test` holds for a key of the run `key` belongs to, which holds every key in the set
    // with the same high bits.
    template <typename Test>
    bool AnyInRun(std::uint64_t key, Test test) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = key >> shift_;; i = (i + 1) & mask) {
            if (slots_[i] == 0) return false;
            if (test(slots_[i])) return true;
        }
    }

  private:
    using Slots = std::vector<std::uint64_t, PageAllocator<std::uint64_t>>;
    static constexpr std::size_t initialSlots = std::size_t{1} << 14;

    // A key's place in a table of `slots` (a power of two) is its top bits: the key shifted by this.
    static int ShiftFor(std::size_t slots) { return 64 - std::countr_zero(slots); }

    static bool Place(Slots& slots, int shift, std::uint64_t key) {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = key >> shift;; i = (i + 1) & mask) {
            if (slots[i] == key) return false;
            if (slots[i] == 0) {
                slots[i] = key;
                return true;
            }
        }
    }

    void Grow() {
        Slots bigger(slots_.size() * 2, 0);
        const int shift = ShiftFor(bigger.size());
        for (const std::uint64_t key : slots_) {
            if (key != 0) Place(bigger, shift, key);
        }
        slots_.swap(bigger);
        shift_ = shift;
    }

    Slots slots_;
    int shift_ = 0;
    std::size_t size_ = 0;
};

}  // namespace solver::detail
