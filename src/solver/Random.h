#pragma once
#include <cstdint>
#include <span>
#include <utility>

namespace solver {

// SplitMix64 (Steele, Lea, Flood 2014): turns a seed into a stream of well-mixed words.
class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

  private:
    std::uint64_t state_;
};

// xoshiro256** (Blackman, Vigna 2018), seeded from SplitMix64. The same seed gives the same
// numbers on every platform and library, which keeps generated deals reproducible.
class Random {
  public:
    explicit Random(std::uint64_t seed) {
        SplitMix64 mix(seed);
        for (auto& word : s_) word = mix.Next();
    }

    std::uint64_t Next() {
        const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    // Uniform in [0, bound), bound > 0: Lemire's multiply-shift with rejection of the biased low range.
    std::uint32_t Below(std::uint32_t bound) {
        std::uint64_t product = (Next() >> 32) * bound;
        auto low = static_cast<std::uint32_t>(product);
        if (low < bound) {
            const std::uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                product = (Next() >> 32) * bound;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

    // Fisher-Yates from the back: element i swaps with a uniform index in [0, i].
    template <typename T>
    void Shuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[Below(static_cast<std::uint32_t>(i))]);
        }
    }

  private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

}  // namespace solver
