#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace solver::detail {

// Zeroed slots straight from the system: a freed table goes back to it at once (through the heap,
// tables of a few megabytes stay with the thread that freed them), and a page takes memory only
// once written.
class SlotPages {
public:
    explicit SlotPages(std::size_t count);
    ~SlotPages();
    SlotPages(SlotPages&& other) noexcept;
    SlotPages& operator=(SlotPages&& other) noexcept;

    std::uint64_t& operator[](std::size_t index) { return slots_[index]; }
    const std::uint64_t& operator[](std::size_t index) const { return slots_[index]; }
    std::size_t size() const { return count_; }
    void Zero();
    // Gives back the memory of the whole pages among slots `begin` to `end`, which read as zero after.
    void Release(std::size_t begin, std::size_t end);

private:
    std::uint64_t* slots_ = nullptr;
    std::size_t count_ = 0;
};

// Set of non-zero 64-bit position keys: open addressing, linear probing, doubled at three quarters
// load. A key's place follows from its high bits, so keys that differ only in low bits lie in one run.
class VisitedSet {
public:
    VisitedSet() = default;

    // Empties the set and gives back memory a large search took.
    void Clear() {
        if (!Shrink()) slots_.Zero();
        size_ = 0;
    }

    // Gives back the memory of a set grown large, emptying it; false (and the set kept) when small.
    bool Shrink() {
        if (slots_.size() == initialSlots) return false;
        slots_ = SlotPages(initialSlots);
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

    static bool Place(SlotPages& slots, int shift, std::uint64_t key) {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = key >> shift;; i = (i + 1) & mask) {
            if (slots[i] == key) return false;
            if (slots[i] == 0) {
                slots[i] = key;
                return true;
            }
        }
    }

    // Moves the keys into a table twice the size. Keys land in the order of their places, so the
    // old table's memory is given back as the move goes: the two together hold about the new one.
    void Grow() {
        SlotPages bigger(slots_.size() * 2);
        const int shift = ShiftFor(bigger.size());
        constexpr std::size_t chunk = std::size_t{1} << 16;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i] != 0) Place(bigger, shift, slots_[i]);
            if ((i + 1) % chunk == 0) slots_.Release(i + 1 - chunk, i + 1);
        }
        slots_ = std::move(bigger);
        shift_ = shift;
    }

    SlotPages slots_{initialSlots};
    int shift_ = ShiftFor(initialSlots);
    std::size_t size_ = 0;
};

}  // namespace solver::detail
