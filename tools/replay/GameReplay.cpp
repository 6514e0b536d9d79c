/*
 * Replays a solver's moves on the game's table by turning each into the tap or drag that carries
 * it out. PlaysToWin lays the deal, feeds the moves to Play in order, gives up at the first
 * refusal and then asks for four kings. Play looks up cards as the table stands, so a move relies
 * on the earlier ones having been made.
 */
#include "GameReplay.h"

#include "table/CardBase.h"
#include "table/CardSlot.h"

namespace replay {

namespace {

using solver::MoveKind;

bool Play(GameTable& table, solver::Move move) {
    const auto dragHome = [&](CardBase* card) {
        CardSlot* site = card != nullptr ? table.FoundationFor(*card) : nullptr;
        return site != nullptr && table.Drag(*card, *site);
    };
    const auto dragTo = [&](CardBase* card, int column) {
        return card != nullptr && column < solver::columnCount && table.Drag(*card, table.Column(column));
    };
    const auto columnTop = [&](int column) {
        return column < solver::columnCount ? table.Column(column).GetTopCard() : nullptr;
    };
    switch (move.kind) {
        case MoveKind::Draw:
            return table.Draw();
        case MoveKind::Recycle:
            return table.Recycle();
        case MoveKind::WasteToFoundation:
            return dragHome(table.Waste().GetTopCard());
        case MoveKind::WasteToColumn:
            return dragTo(table.Waste().GetTopCard(), move.to);
        case MoveKind::ColumnToFoundation:
            return dragHome(columnTop(move.from));
        case MoveKind::ColumnToColumn: {
            if (move.from >= solver::columnCount) return false;
            const auto& stack = table.Column(move.from).cardStack;
            // Keeps the index below within the pile. Counting is from the top: with five cards and
            // a count of 2, stack[3] is dragged and stack[4] goes with it.
            if (move.count < 1 || move.count > stack.size()) return false;
            return dragTo(stack[stack.size() - move.count], move.to);
        }
        case MoveKind::FoundationToColumn:
            // For this kind, from holds a suit and not a column.
            return move.from < solver::suitCount &&
                   dragTo(table.FoundationTop(static_cast<solver::Suit>(move.from)), move.to);
    }
    // Reached by a kind outside the enum, which a byte cast to MoveKind can hold.
    return false;
}

}  // namespace

bool PlaysToWin(GameTable& table, const solver::Deal& deal, solver::DrawMode mode,
                std::span<const solver::Move> moves) {
    table.Lay(deal, mode);
    for (const solver::Move move : moves) {
        if (!Play(table, move)) return false;
    }
    return table.FourKings();
}

}  // namespace replay
