#pragma once
#include <concepts>
#include <limits>

// Sums for stored counts, times and scores: they stop at the type's limits instead of
// overflowing, so a record read at its largest value stays there.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingSub(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// One more, stopping at the type's largest value.
template <std::integral T>
constexpr void SaturatingIncrement(T& count) {
    count = SaturatingAdd(count, T{1});
}
