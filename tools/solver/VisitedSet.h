#pragma once
#include <bit>
#include <cstdint>
#include <vector>

namespace solver::detail {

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
        slots_.assign(initialSlots, 0);
        slots_.shrink_to_fit();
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
    static constexpr std::size_t initialSlots = std::size_t{1} << 14;

    // A key's place in a table of `slots` (a power of two) is its top bits: the key shifted by this.
    static int ShiftFor(std::size_t slots) { return 64 - std::countr_zero(slots); }

    static bool Place(std::vector<std::uint64_t>& slots, int shift, std::uint64_t key) {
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
        std::vector<std::uint64_t> bigger(slots_.size() * 2, 0);
        const int shift = ShiftFor(bigger.size());
        for (const std::uint64_t key : slots_) {
            if (key != 0) Place(bigger, shift, key);
        }
        slots_.swap(bigger);
        shift_ = shift;
    }

    std::vector<std::uint64_t> slots_;
    int shift_ = 0;
    std::size_t size_ = 0;
};

}  // namespace solver::detail
