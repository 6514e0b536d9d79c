#pragma once
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "solver/Position.h"

namespace solver::testing {

// The slow, obviously right search the solver is checked against: every legal game move, no
// pruning, positions told apart by their full text. Nothing when `maxPositions` are seen first.
class ReferenceSearch {
  public:
    ReferenceSearch(DrawMode mode, std::size_t maxPositions) : mode_(mode), maxPositions_(maxPositions) {}

    std::optional<bool> Wins(const Position& start) {
        seen_.clear();
        const bool won = Search(start);
        if (!won && seen_.size() >= maxPositions_) return std::nullopt;
        return won;
    }

  private:
    static std::string Text(const Position& position) {
        std::string text;
        for (const auto& column : position.columns) {
            text += static_cast<char>(column.faceDown);
            text.append(column.cards.begin(), column.cards.end());
            text += '|';
        }
        for (const int height : position.foundations) text += static_cast<char>(height);
        text.append(position.stock.begin(), position.stock.end());
        text += '|';
        text.append(position.waste.begin(), position.waste.end());
        return text;
    }

    // Every move the rules might allow; Apply sorts out the legal ones.
    static std::vector<Move> AllMoves() {
        using K = MoveKind;
        // Cards home first, so that wins are found early; cards off the foundations last.
        std::vector<Move> moves = {{K::WasteToFoundation}};
        for (std::uint8_t i = 0; i < columnCount; ++i) moves.push_back({K::ColumnToFoundation, i});
        for (std::uint8_t i = 0; i < columnCount; ++i) {
            moves.push_back({K::WasteToColumn, 0, i});
            for (std::uint8_t j = 0; j < columnCount; ++j) {
                for (std::uint8_t n = 1; n <= rankCount; ++n) moves.push_back({K::ColumnToColumn, j, i, n});
            }
        }
        moves.push_back({K::Draw});
        moves.push_back({K::Recycle});
        for (std::uint8_t i = 0; i < columnCount; ++i) {
            for (std::uint8_t suit = 0; suit < suitCount; ++suit)
                moves.push_back({K::FoundationToColumn, suit, i});
        }
        return moves;
    }

    // Depth first with an explicit stack: paths get as long as the positions seen.
    bool Search(const Position& start) {
        static const std::vector<Move> moves = AllMoves();
        std::vector<std::pair<Position, std::size_t>> path = {{start, 0}};
        seen_.insert(Text(start));
        while (!path.empty()) {
            auto& [position, next] = path.back();
            if (IsWon(position)) return true;
            if (next == moves.size()) {
                path.pop_back();
                continue;
            }
            Position child = position;
            if (!Apply(child, moves[next++], mode_)) continue;
            if (seen_.size() >= maxPositions_) return false;
            if (seen_.insert(Text(child)).second) path.emplace_back(std::move(child), 0);
        }
        return false;
    }

    DrawMode mode_;
    std::size_t maxPositions_;
    std::set<std::string> seen_;
};

}  // namespace solver::testing
