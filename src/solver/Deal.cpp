/*
 * Reads, writes and makes deals. Deal lines and random decks are both laid out through DealIndex,
 * so the line FormatDealLine writes for a full standard deal parses back to the same deal. Tableau
 * lines carry no stock: StockCards works out the missing cards and WithRandomStock shuffles them
 * into a complete deal. The parsers answer bad input with nothing instead of a partial result.
 */
#include "solver/Deal.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <numeric>

#include "solver/Random.h"

namespace solver {

namespace {

// Keeps empty parts, so there is one part more than there are separators, and empty text gives one
// empty part. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: from_chars stops at the "x" of "3x", which leaves `end`
    // short. A number too large for int sets `error`.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

constexpr std::array<Suit, 4> suitOfCode = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};

int CodeOfSuit(Suit suit) {
    return static_cast<int>(std::find(suitOfCode.begin(), suitOfCode.end(), suit) - suitOfCode.begin());
}

std::optional<Card> ParsePiece(std::string_view piece) {
    const auto parts = Split(piece, '-');
    if (parts.size() != 2) return std::nullopt;
    const auto code = ParseInt(parts[0]);
    const auto rank = ParseInt(parts[1]);
    if (!code || !rank || *rank < 1 || *rank > rankCount) return std::nullopt;
    // Codes from 3 up all become diamonds: "7-5" reads as the five of diamonds, card 17, and is
    // written back as "3-5".
    const Suit suit =
        (*code >= 0 && *code < 3) ? suitOfCode[static_cast<std::size_t>(*code)] : Suit::Diamonds;
    return MakeCard(suit, *rank);
}

// Position in the dealing order of the card that row `row` gives to column `column` (row <= column).
int DealIndex(int row, int column) {
    // The first two terms add up the 7, 6, 5... cards of the earlier rows. For row 2, column 4
    // that is 14 - 1 = 13, plus 2 within the row: 15.
    return row * columnCount - row * (row - 1) / 2 + column - row;
}

}  // namespace

std::optional<Deal> ParseDealLine(std::string_view line) {
    std::vector<Card> cards;
    std::bitset<deckSize> seen;
    for (const auto piece : Split(Trim(line), ' ')) {
        // Two spaces in a row leave an empty part.
        if (piece.empty()) continue;
        const auto card = ParseCard(piece);
        if (!card || seen[*card]) return std::nullopt;
        seen.set(*card);
        cards.push_back(*card);
    }
    // Repeats were refused above, so 52 cards here are the whole deck.
    if (cards.size() != deckSize) return std::nullopt;
    Deal deal;
    for (int column = 0; column < columnCount; ++column) {
        for (int row = 0; row <= column; ++row) {
            deal.tableau.columns[static_cast<std::size_t>(column)].push_back(
                cards[static_cast<std::size_t>(DealIndex(row, column))]);
        }
    }
    deal.stock.assign(cards.begin() + tableauSize, cards.end());
    return deal;
}

// Reverses the layout step of ParseDealLine. The rows are read unchecked, so column c needs at
// least c + 1 cards; further ones would be left out.
std::vector<Card> LineOrder(const Deal& deal) {
    std::vector<Card> cards(tableauSize);
    for (int column = 0; column < columnCount; ++column) {
        for (int row = 0; row <= column; ++row) {
            cards[static_cast<std::size_t>(DealIndex(row, column))] =
                deal.tableau.columns[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
        }
    }
    cards.insert(cards.end(), deal.stock.begin(), deal.stock.end());
    return cards;
}

std::string FormatDealLine(const Deal& deal) {
    const std::vector<Card> cards = LineOrder(deal);
    std::string line;
    for (const Card card : cards) {
        if (!line.empty()) line += ' ';
        line += CardName(card);
    }
    return line;
}

// Empty columns and repeated cards pass here; IsStandardTableau is the check that refuses them.
std::optional<Tableau> ParseTableauLine(std::string_view line) {
    auto columns = Split(line, '|');
    if (columns.size() == columnCount + 1 && Trim(columns.back()).empty()) columns.pop_back();
    if (columns.size() != columnCount) return std::nullopt;
    Tableau tableau;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        for (const auto piece : Split(Trim(columns[i]), ' ')) {
            if (piece.empty()) continue;
            const auto card = ParsePiece(piece);
            if (!card) return std::nullopt;
            tableau.columns[i].push_back(*card);
        }
    }
    return tableau;
}

std::string FormatTableauLine(const Tableau& tableau) {
    std::string line;
    for (std::size_t i = 0; i < tableau.columns.size(); ++i) {
        // No space follows the bar; ParseTableauLine trims each column, so it reads either form.
        if (i > 0) line += " |";
        for (std::size_t j = 0; j < tableau.columns[i].size(); ++j) {
            const Card card = tableau.columns[i][j];
            if (j > 0) line += ' ';
            line += std::to_string(CodeOfSuit(SuitOf(card)));
            line += '-';
            line += std::to_string(RankOf(card));
        }
    }
    return line;
}

bool IsStandardTableau(const Tableau& tableau) {
    std::bitset<deckSize> seen;
    for (std::size_t i = 0; i < tableau.columns.size(); ++i) {
        // Sizes 1 to 7 add up to 28, so the total needs no check of its own.
        if (tableau.columns[i].size() != i + 1) return false;
        for (const Card card : tableau.columns[i]) {
            if (seen[card]) return false;
            seen.set(card);
        }
    }
    return true;
}

std::vector<Card> StockCards(const Tableau& tableau) {
    std::bitset<deckSize> used;
    for (const auto& column : tableau.columns) {
        for (const Card card : column) used.set(card);
    }
    std::vector<Card> stock;
    for (int card = 0; card < deckSize; ++card) {
        if (!used[static_cast<std::size_t>(card)]) stock.push_back(static_cast<Card>(card));
    }
    return stock;
}

Deal RandomDeal(std::uint64_t seed) {
    std::vector<Card> deck(deckSize);
    std::iota(deck.begin(), deck.end(), Card{0});
    Random random(seed);
    // The shuffle starts from the ascending deck; another starting order would give other deals
    // for the same seeds.
    random.Shuffle(std::span<Card>(deck));
    Deal deal;
    for (int column = 0; column < columnCount; ++column) {
        for (int row = 0; row <= column; ++row) {
            deal.tableau.columns[static_cast<std::size_t>(column)].push_back(
                deck[static_cast<std::size_t>(DealIndex(row, column))]);
        }
    }
    deal.stock.assign(deck.begin() + tableauSize, deck.end());
    return deal;
}

Deal WithRandomStock(const Tableau& tableau, std::uint64_t seed) {
    // StockCards answers in ascending order, so the shuffled stock depends on the seed and on
    // which cards the tableau holds, not on where they lie.
    Deal deal{tableau, StockCards(tableau)};
    Random random(seed);
    random.Shuffle(std::span<Card>(deal.stock));
    return deal;
}

}  // namespace solver
