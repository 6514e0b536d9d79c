#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solver {

// Suits in the order of their letters C, D, H, S; diamonds and hearts are red.
enum class Suit : std::uint8_t { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

inline constexpr int suitCount = 4;
inline constexpr int rankCount = 13;
inline constexpr int deckSize = 52;

// A card is its index suit * 13 + rank - 1, so 0 is the ace of clubs and 51 the king of spades.
using Card = std::uint8_t;
inline constexpr Card noCard = 0xFF;

constexpr Card MakeCard(Suit suit, int rank) {
    return static_cast<Card>(static_cast<int>(suit) * rankCount + rank - 1);
}
constexpr int RankOf(Card card) {
    return card % rankCount + 1;
}
constexpr Suit SuitOf(Card card) {
    return static_cast<Suit>(card / rankCount);
}
constexpr int SuitIndex(Card card) {
    return card / rankCount;
}
constexpr bool IsRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}
constexpr bool IsRed(Card card) {
    return IsRed(SuitOf(card));
}

// True when `card` may lie on `below` in a tableau column: one rank lower, other colour.
constexpr bool FitsOn(Card card, Card below) {
    return RankOf(below) == RankOf(card) + 1 && IsRed(below) != IsRed(card);
}

// Two-character names: rank A23456789TJQK, then suit CDHS ("TH" is the ten of hearts).
std::string CardName(Card card);
std::optional<Card> ParseCard(std::string_view name);

}  // namespace solver
