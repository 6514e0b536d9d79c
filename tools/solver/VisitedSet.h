#pragma once
#include <cstdint>
#include <vector>

namespace solver::detail {

// Set of non-zero 64-bit position keys: open addressing, linear probing, doubled at three quarters load.
class VisitedSet {
public:
    VisitedSet() { Clear(); }

    // Empties the set and gives back memory a large search took.
    void Clear() {
        if (slots_.size() != initialSlots) {
            slots_.assign(initialSlots, 0);
            slots_.shrink_to_fit();
        } else {
            std::fill(slots_.begin(), slots_.end(), 0);
        }
        size_ = 0;
    }

    // True if the key was not in the set yet.
    bool Insert(std::uint64_t key) {
        if (4 * (size_ + 1) > 3 * slots_.size()) Grow();
        if (!Place(slots_, key)) return false;
        ++size_;
        return true;
    }

    bool Contains(std::uint64_t key) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Home(key, mask);; i = (i + 1) & mask) {
            if (slots_[i] == key) return true;
            if (slots_[i] == 0) return false;
        }
    }

    std::size_t Size() const { return size_; }

    // Starts loading the slot a later look-up of `key` begins with.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(&slots_[Home(key, slots_.size() - 1)]); }

private:
    static constexpr std::size_t initialSlots = std::size_t{1} << 14;

    static std::size_t Home(std::uint64_t key, std::size_t mask) { return (key * 0x9E3779B97F4A7C15ULL) >> 20 & mask; }

    static bool Place(std::vector<std::uint64_t>& slots, std::uint64_t key) {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = Home(key, mask);; i = (i + 1) & mask) {
            if (slots[i] == key) return false;
            if (slots[i] == 0) {
                slots[i] = key;
                return true;
            }
        }
    }

    void Grow() {
        std::vector<std::uint64_t> bigger(slots_.size() * 2, 0);
        for (const std::uint64_t key : slots_) {
            if (key != 0) Place(bigger, key);
        }
        slots_.swap(bigger);
    }

    std::vector<std::uint64_t> slots_;
    std::size_t size_ = 0;
};

}  // namespace solver::detail
