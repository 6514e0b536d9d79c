/*
 * Plays the game on a plain position: StartPosition sets it up from a deal, Apply checks one move
 * and carries it out, and Replay runs a list of moves through Apply. A column is one vector with a
 * count of its face-down cards, so taking cards off it has to end with TurnUpTop. A foundation is
 * stored as a height alone, which implies the cards in it. Apply finishes its checks before it
 * changes anything, and that is what leaves an illegal move without effect.
 */
#include "solver/Position.h"

#include <algorithm>
#include <bitset>

namespace solver {

namespace {

bool Accepts(const Column& column, Card card) {
    return column.cards.empty() ? RankOf(card) == rankCount : FitsOn(card, column.cards.back());
}

// A height of rank - 1 means this card is the suit's next one; height 0 takes the ace.
bool FitsFoundation(const Position& position, Card card) {
    return position.foundations[static_cast<std::size_t>(SuitIndex(card))] == RankOf(card) - 1;
}

// A face-down count equal to the size means no card shows. When three cards with two face down
// lose their top, size and count are both 2, so the count drops to 1.
void TurnUpTop(Column& column) {
    if (!column.cards.empty() && column.faceDown == static_cast<int>(column.cards.size())) --column.faceDown;
}

Card PopTop(Column& column) {
    const Card card = column.cards.back();
    column.cards.pop_back();
    TurnUpTop(column);
    return card;
}

void ToFoundation(Position& position, Card card) {
    ++position.foundations[static_cast<std::size_t>(SuitIndex(card))];
}

}  // namespace

Position StartPosition(const Deal& deal) {
    Position position;
    for (std::size_t i = 0; i < deal.tableau.columns.size(); ++i) {
        const auto& cards = deal.tableau.columns[i];
        // An empty column gets 0, since size - 1 would give -1, which IsValid refuses.
        position.columns[i] = {cards, cards.empty() ? 0 : static_cast<int>(cards.size()) - 1};
    }
    position.stock = deal.stock;
    return position;
}

bool IsValid(const Position& position) {
    std::bitset<deckSize> seen;
    const auto take = [&seen](Card card) {
        if (card >= deckSize || seen[card]) return false;
        seen.set(card);
        return true;
    };
    for (int suit = 0; suit < suitCount; ++suit) {
        const int height = position.foundations[static_cast<std::size_t>(suit)];
        if (height < 0 || height > rankCount) return false;
        // The result can be ignored: foundations are counted first and each suit and rank pair
        // comes up once, so no card is seen already.
        for (int rank = 1; rank <= height; ++rank) take(MakeCard(static_cast<Suit>(suit), rank));
    }
    for (const auto& column : position.columns) {
        const int size = static_cast<int>(column.cards.size());
        if (column.faceDown < 0 || (size > 0 && column.faceDown >= size) ||
            (size == 0 && column.faceDown != 0))
            return false;
        // `take` marks cards as it tests them. It holds `seen` by reference, so copies made by
        // all_of share one set.
        if (!std::all_of(column.cards.begin(), column.cards.end(), take)) return false;
    }
    if (!std::all_of(position.stock.begin(), position.stock.end(), take)) return false;
    if (!std::all_of(position.waste.begin(), position.waste.end(), take)) return false;
    // Repeats were refused above, so this fails just when a card is missing.
    return seen.all();
}

bool IsWon(const Position& position) {
    return std::all_of(position.foundations.begin(), position.foundations.end(),
                       [](int height) { return height == rankCount; });
}

bool Apply(Position& position, Move move, DrawMode mode) {
    auto& stock = position.stock;
    auto& waste = position.waste;
    const bool columnsValid = move.from < columnCount && move.to < columnCount;
    switch (move.kind) {
        case MoveKind::Draw: {
            if (stock.empty()) return false;
            // The last draw may be short: with two cards left, a draw of three takes two.
            const auto n = std::min(stock.size(), static_cast<std::size_t>(DrawCount(mode)));
            waste.insert(waste.end(), stock.begin(), stock.begin() + static_cast<std::ptrdiff_t>(n));
            stock.erase(stock.begin(), stock.begin() + static_cast<std::ptrdiff_t>(n));
            return true;
        }
        case MoveKind::Recycle:
            if (!stock.empty() || waste.size() < 2) return false;
            // The stock is empty here, so the swap also empties the waste, and the card drawn
            // first comes first again.
            stock.swap(waste);
            return true;
        case MoveKind::WasteToFoundation:
            if (waste.empty() || !FitsFoundation(position, waste.back())) return false;
            ToFoundation(position, waste.back());
            waste.pop_back();
            return true;
        case MoveKind::WasteToColumn: {
            if (move.to >= columnCount || waste.empty()) return false;
            auto& target = position.columns[move.to];
            if (!Accepts(target, waste.back())) return false;
            target.cards.push_back(waste.back());
            waste.pop_back();
            return true;
        }
        case MoveKind::ColumnToFoundation: {
            if (move.from >= columnCount) return false;
            auto& source = position.columns[move.from];
            if (source.cards.empty() || !FitsFoundation(position, source.cards.back())) return false;
            ToFoundation(position, PopTop(source));
            return true;
        }
        case MoveKind::ColumnToColumn: {
            if (!columnsValid || move.from == move.to) return false;
            auto& source = position.columns[move.from];
            auto& target = position.columns[move.to];
            const int faceUp = static_cast<int>(source.cards.size()) - source.faceDown;
            if (move.count < 1 || move.count > faceUp) return false;
            const auto first = source.cards.end() - move.count;
            // Just the lowest moving card is tested against the target; the order of those above
            // it is taken as given. With 5 cards, 2 face down and a count of 2, it is the card at
            // index 3.
            if (!Accepts(target, *first)) return false;
            // Copy before erasing. Source and target are different columns by the check above, so
            // the insertion cannot invalidate `first`.
            target.cards.insert(target.cards.end(), first, source.cards.end());
            source.cards.erase(first, source.cards.end());
            TurnUpTop(source);
            return true;
        }
        case MoveKind::FoundationToColumn: {
            // Here `from` is a suit, hence the different limit.
            if (move.from >= suitCount || move.to >= columnCount) return false;
            const int height = position.foundations[move.from];
            if (height == 0) return false;
            // The height is also the rank of the top card: hearts at height 5 give card 30.
            const Card card = MakeCard(static_cast<Suit>(move.from), height);
            auto& target = position.columns[move.to];
            if (!Accepts(target, card)) return false;
            target.cards.push_back(card);
            --position.foundations[move.from];
            return true;
        }
    }
    return false;
}

// Works on its own copy, so the caller's position stays as it was even when a later move fails; an
// empty list gives the start back.
std::optional<Position> Replay(Position position, std::span<const Move> moves, DrawMode mode) {
    for (const Move move : moves) {
        if (!Apply(position, move, mode)) return std::nullopt;
    }
    return position;
}

std::string MoveText(Move move) {
    const auto column = [](int index) { return std::to_string(index + 1); };
    switch (move.kind) {
        case MoveKind::Draw:
            return "draw";
        case MoveKind::Recycle:
            return "recycle";
        case MoveKind::WasteToFoundation:
            return "w-f";
        case MoveKind::WasteToColumn:
            return "w-" + column(move.to);
        case MoveKind::ColumnToFoundation:
            return column(move.from) + "-f";
        case MoveKind::ColumnToColumn: {
            std::string text = column(move.from);
            text += '-';
            text += column(move.to);
            if (move.count > 1) text += 'x' + std::to_string(move.count);
            return text;
        }
        case MoveKind::FoundationToColumn:
            // A `from` of 2 picks "H"; it has to be a suit index below 4.
            return std::string("f") + "CDHS"[move.from] + "-" + column(move.to);
    }
    return {};
}

}  // namespace solver
