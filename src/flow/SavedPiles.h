#pragma once
#include <optional>
#include <string>
#include <vector>

#include "table/CardSlot.h"

// Checks stored pile texts before they are put on the table.
class SavedPiles {
  public:
    // The pile of one pile text (its slot index and its cards in stack order); none when the text
    // is not a pile text of real cards.
    static std::optional<CardSlot::CardSlotData> Parse(const std::string& text);
    // True when the texts hold each of the 52 cards exactly once, each text a different slot's
    // pile, in a position the table's rules allow (TableRules; each pile's kind is that of the slot
    // its text names). The text at faceDown must be the stock's and the one at faceUp the
    // waste's (-1: no such text). A refused position is logged with the first rule it breaks.
    static bool IsCompleteDeck(const std::vector<std::string>& texts, int faceDown, int faceUp);
};
