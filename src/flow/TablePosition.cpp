/*
 * Copies the table's piles into a position the solver can search. ReadTablePosition reads
 * foundations, columns, stock and waste in turn, with SolverCard translating single cards, and
 * gives up when a foundation is out of order or the finished position is not valid.
 */
#include "flow/TablePosition.h"

#include <algorithm>

#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardSite.h"
#include "table/CardSlot.h"

namespace {

// Translates by name, so the two enums need not share an order; the last return serves values
// outside the enum.
solver::Suit SolverSuit(CardBase::Suit suit) {
    switch (suit) {
        case CardBase::Suit::Clubs:
            return solver::Suit::Clubs;
        case CardBase::Suit::Diamonds:
            return solver::Suit::Diamonds;
        case CardBase::Suit::Hearts:
            return solver::Suit::Hearts;
        case CardBase::Suit::Spades:
            return solver::Suit::Spades;
    }
    return solver::Suit::Diamonds;
}

// The height is filed under the bottom card's suit, not the pile's place. Ace, two, three gives 3;
// ace, three fails at the second card. An empty pile leaves 0.
bool ReadFoundation(const CardSlot& pile, solver::Position& position) {
    if (pile.cardStack.empty()) return true;
    const CardBase& ace = *pile.cardStack.front();
    int& height = position.foundations[static_cast<std::size_t>(SolverSuit(ace.suit))];
    if (height != 0) return false;  // a second foundation of that suit
    for (const CardBase* card : pile.cardStack)
        if (card->suit != ace.suit || card->rank != ++height) return false;
    return true;
}

// Cards under the last face-down card count face down: covered, they cannot move (the magic wand
// turns a card where it lies before it takes it).
void ReadColumn(const CardSlot& pile, solver::Column& column) {
    const auto& stack = pile.cardStack;
    const auto lastDown =
        std::find_if(stack.rbegin(), stack.rend(), [](const CardBase* c) { return !c->flip; });
    for (const CardBase* card : stack) column.cards.push_back(SolverCard(*card));
    // The distance from rend counts the cards up to and including the last face-down one: down,
    // up, down, up gives 3. A column with three cards all face down gives 2, which leaves its top
    // card face up.
    column.faceDown = std::min(int(stack.rend() - lastDown), std::max(int(stack.size()) - 1, 0));
}

std::vector<solver::Card> Cards(const CardSlot& pile) {
    std::vector<solver::Card> cards;
    for (const CardBase* card : pile.cardStack) cards.push_back(SolverCard(*card));
    return cards;
}

}  // namespace

solver::Card SolverCard(const CardBase& card) {
    if (card.rank < 1 || card.rank > solver::rankCount) return solver::noCard;
    return solver::MakeCard(SolverSuit(card.suit), card.rank);
}

std::optional<solver::Position> ReadTablePosition(const CardSlot& stock, const CardSlot& waste,
                                                  std::span<CardSite* const> foundations,
                                                  std::span<CardAnchor* const> columns) {
    // Checked first, as the loop below uses the same index for position.columns.
    if (columns.size() != solver::columnCount) return std::nullopt;
    solver::Position position;
    for (const CardSite* foundation : foundations)
        if (!ReadFoundation(*foundation, position)) return std::nullopt;
    for (std::size_t i = 0; i < columns.size(); ++i) ReadColumn(*columns[i], position.columns[i]);
    position.stock = Cards(stock);
    position.waste = Cards(waste);
    if (!solver::IsValid(position)) return std::nullopt;
    return position;
}
