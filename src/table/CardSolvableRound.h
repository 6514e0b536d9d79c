#pragma once
#include <optional>
#include <string>
#include <vector>

#include "table/CardBase.h"

// One card of a prepared deal.
struct CardSolvableItem {
    CardBase::Suit suit = CardBase::Suit::Diamonds;
    int rank = 1;

    // From a piece "suit-rank" with the deal files' suit codes (0 Spades, 1 Hearts, 2 Clubs,
    // anything else Diamonds); none when the piece is not two integers joined by "-".
    static std::optional<CardSolvableItem> FromPiece(const std::string& piece);
};

// One prepared deal: the tableau columns from left to right, each from bottom card to top card.
struct CardSolvableRound {
    enum class RoundType { normal = 0, daily = 1 };

    std::string roundId;  // "n" + catalogue id, or "d" + day index
    RoundType roundType = RoundType::normal;
    std::vector<std::vector<CardSolvableItem>> cardList;

    // From a deal line: columns split at "|", each trimmed of white space and split at single
    // spaces, empty pieces skipped; none when a piece is malformed.
    static std::optional<CardSolvableRound> FromLine(const std::string& line, int id, RoundType type);
};
