#pragma once
#include <optional>
#include <span>

#include "solver/Card.h"
#include "solver/Position.h"

class CardAnchor;
class CardBase;
class CardSite;
class CardSlot;

// The solver's card for a card of the table.
solver::Card SolverCard(const CardBase& card);

// The position on the table's piles, every card known, for the solver. The stock's next card is
// its stack's first, the waste's playable card its last. A column's top card counts face up (the
// table turns it as it is uncovered). None when the piles do not hold a position of the game: a
// card missing or twice, a foundation out of order.
std::optional<solver::Position> ReadTablePosition(const CardSlot& stock, const CardSlot& waste,
                                                  std::span<CardSite* const> foundations,
                                                  std::span<CardAnchor* const> columns);
