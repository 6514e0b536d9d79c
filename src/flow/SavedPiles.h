#pragma once
#include <optional>
#include <string>
#include <vector>

// Checks stored pile texts before they are put on the table.
class SavedPiles {
  public:
    struct Card {
        int suit = 0;
        int rank = 0;
        bool flip = false;
    };

    // The cards of one pile text, in stack order; none when the text is not a pile text.
    static std::optional<std::vector<Card>> Parse(const std::string& text);
    // True when the texts together hold each of the 52 cards exactly once; the cards of the text
    // at faceDown must all be face down and those at faceUp face up (-1: no such text).
    static bool IsCompleteDeck(const std::vector<std::string>& texts, int faceDown, int faceUp);
};
