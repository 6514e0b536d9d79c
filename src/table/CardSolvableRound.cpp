/*
 * Parses a text line into a prepared deal. The line is cut into columns at the bars, each column
 * into pieces at the spaces, and each piece into a suit code and a rank. One malformed piece makes
 * its column fail, and that fails the whole line, so a caller gets a complete deal or none.
 */
#include "table/CardSolvableRound.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    // The number must fill the whole text: "12a" stops early and fails, as do a leading space, an
    // empty text and a value too large for int.
    return error == std::errc() && stop == end && !text.empty();
}

CardBase::Suit SuitOfCode(int code) {
    switch (code) {
        case 0:
            return CardBase::Suit::Spades;
        case 1:
            return CardBase::Suit::Hearts;
        case 2:
            return CardBase::Suit::Clubs;
        default:
            return CardBase::Suit::Diamonds;
    }
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// The cards of one column: its pieces between single spaces, empty ones skipped; none when a piece
// is malformed.
std::optional<std::vector<CardSolvableItem>> ReadColumn(std::string_view text) {
    std::vector<CardSolvableItem> cards;
    for (text = Trim(text); !text.empty();) {
        // With no space left, the piece runs to the end of the text. Two spaces in a row give a
        // piece of length 0, which is skipped.
        const size_t space = std::min(text.find(' '), text.size());
        if (space > 0) {
            std::optional<CardSolvableItem> item =
                CardSolvableItem::FromPiece(std::string(text.substr(0, space)));
            if (!item) return std::nullopt;
            cards.push_back(*item);
        }
        // The cut is limited to the text's length because the last piece has no space after it,
        // and removing more than there is would be undefined.
        text.remove_prefix(std::min(space + 1, text.size()));
    }
    return cards;
}

}  // namespace

std::optional<CardSolvableItem> CardSolvableItem::FromPiece(const std::string& piece) {
    // The first dash splits the piece, so "2-10" becomes Clubs, rank 10. The rank's range is not
    // checked here; the deal's layout leaves out entries that match no card.
    const size_t dash = piece.find('-');
    int code = 0;
    int rank = 0;
    if (dash == std::string::npos || !ParseInt(piece.substr(0, dash), code) ||
        !ParseInt(piece.substr(dash + 1), rank))
        return std::nullopt;
    return CardSolvableItem{SuitOfCode(code), rank};
}

std::optional<CardSolvableRound> CardSolvableRound::FromLine(const std::string& line, int id,
                                                             RoundType type) {
    CardSolvableRound round;
    round.roundId = (type == RoundType::daily ? "d" : "n") + std::to_string(id);
    round.roundType = type;
    // A trailing "|" yields one more, empty, column.
    const std::string_view text(line);
    // Columns keep their places even when empty: "0-1 1-2|" gives a column of two cards and an
    // empty one, and an empty line gives a single empty column.
    for (size_t start = 0;;) {
        const size_t bar = text.find('|', start);
        std::optional<std::vector<CardSolvableItem>> cards =
            ReadColumn(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (!cards) return std::nullopt;
        round.cardList.push_back(std::move(*cards));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return round;
}
