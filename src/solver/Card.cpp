/*
 * Turns a card index into its two-character name and back, both ways through the same two letter
 * tables.
 */
#include "solver/Card.h"

namespace solver {

namespace {
constexpr std::string_view rankLetters = "A23456789TJQK";
constexpr std::string_view suitLetters = "CDHS";
}  // namespace

std::string CardName(Card card) {
    return {rankLetters[static_cast<std::size_t>(RankOf(card) - 1)],
            suitLetters[static_cast<std::size_t>(SuitIndex(card))]};
}

std::optional<Card> ParseCard(std::string_view name) {
    if (name.size() != 2) return std::nullopt;
    const auto rank = rankLetters.find(name[0]);
    const auto suit = suitLetters.find(name[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    // The place in the rank table is one below the rank: "TH" gives places 9 and 2, so rank 10 and
    // card 35.
    return MakeCard(static_cast<Suit>(suit), static_cast<int>(rank) + 1);
}

}  // namespace solver
