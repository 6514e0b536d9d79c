#include "table/CardSolvableRound.h"

#include <charconv>
#include <sstream>

namespace {

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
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

}  // namespace

std::optional<CardSolvableItem> CardSolvableItem::FromPiece(const std::string& piece) {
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
    auto addColumn = [&](const std::string& text) {
        std::vector<CardSolvableItem> cards;
        std::stringstream pieces(text);
        std::string piece;
        while (pieces >> piece) {
            std::optional<CardSolvableItem> item = CardSolvableItem::FromPiece(piece);
            if (!item) return false;
            cards.push_back(*item);
        }
        round.cardList.push_back(std::move(cards));
        return true;
    };
    size_t start = 0;
    for (;;) {
        const size_t bar = line.find('|', start);
        if (!addColumn(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)))
            return std::nullopt;
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return round;
}
