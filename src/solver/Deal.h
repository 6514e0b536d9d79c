#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/Card.h"

namespace solver {

inline constexpr int columnCount = 7;
inline constexpr int tableauSize = 28;
inline constexpr int stockSize = deckSize - tableauSize;

// Tableau columns left to right, each from bottom card to top card; only the top card is face up.
struct Tableau {
    std::array<std::vector<Card>, columnCount> columns;
    bool operator==(const Tableau&) const = default;
};

// A complete deal: the tableau and the stock in drawing order (first drawn first).
struct Deal {
    Tableau tableau;
    std::vector<Card> stock;
    bool operator==(const Deal&) const = default;
};

// Deal line: 52 card names separated by spaces. The first 28 are the tableau dealt row by row,
// row r giving one card to each column r to 7 (the card column r gets in row r is its face-up top);
// the last 24 are the stock in drawing order.
std::optional<Deal> ParseDealLine(std::string_view line);
std::string FormatDealLine(const Deal& deal);
// The cards in the order of the deal line; the tableau must be standard.
std::vector<Card> LineOrder(const Deal& deal);

// Tableau line of the deal catalogue: columns separated by "|", each a list of "suit-rank" pieces
// from bottom to top, suit codes 0 spades, 1 hearts, 2 clubs, anything else diamonds (3 written).
// A trailing "|" (an empty eighth column) is accepted; more columns or a bad piece are not.
std::optional<Tableau> ParseTableauLine(std::string_view line);
std::string FormatTableauLine(const Tableau& tableau);

// Seven columns of 1 to 7 cards holding 28 distinct cards.
bool IsStandardTableau(const Tableau& tableau);

// The cards not in the tableau, in ascending card order.
std::vector<Card> StockCards(const Tableau& tableau);

// A uniformly shuffled deck, dealt as a deal line reads; fixed for a seed.
Deal RandomDeal(std::uint64_t seed);

// The tableau with its remaining cards shuffled into the stock; fixed for a seed.
Deal WithRandomStock(const Tableau& tableau, std::uint64_t seed);

}  // namespace solver
