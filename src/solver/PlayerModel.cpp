#include "solver/PlayerModel.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace solver {

namespace {

constexpr int moveLimit = 5000;

Card Top(const Column& column) {
    return column.cards.back();
}
int FaceUp(const Column& column) {
    return static_cast<int>(column.cards.size()) - column.faceDown;
}

bool FitsHome(const Position& position, Card card) {
    return position.foundations[static_cast<std::size_t>(SuitIndex(card))] == RankOf(card) - 1;
}

// Both cards of the other colour one rank lower are home: nothing could want to lie on it.
bool SafeHome(const Position& position, Card card) {
    const int rank = RankOf(card);
    if (rank <= 2) return true;
    const auto& home = position.foundations;
    return IsRed(card) ? home[0] >= rank - 1 && home[3] >= rank - 1
                       : home[1] >= rank - 1 && home[2] >= rank - 1;
}

// The first column other than `source` that takes `card`: an empty one for a king, else one whose
// top card it fits on; -1 when none does.
int TargetFor(const Position& position, Card card, int source) {
    for (int j = 0; j < columnCount; ++j) {
        const Column& column = position.columns[static_cast<std::size_t>(j)];
        if (j == source) continue;
        if (column.cards.empty() ? RankOf(card) == rankCount : FitsOn(card, Top(column))) return j;
    }
    return -1;
}

Move ToColumn(int from, int to, int count) {
    return {MoveKind::ColumnToColumn, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
            static_cast<std::uint8_t>(count)};
}
Move Home(int from) {
    return {MoveKind::ColumnToFoundation, static_cast<std::uint8_t>(from)};
}

// A king heads a run over face-down cards, or lies on the waste top: an empty column would help.
bool KingWaiting(const Position& position) {
    if (!position.waste.empty() && RankOf(position.waste.back()) == rankCount) return true;
    return std::any_of(position.columns.begin(), position.columns.end(), [](const Column& column) {
        return column.faceDown > 0 &&
               RankOf(column.cards[static_cast<std::size_t>(column.faceDown)]) == rankCount;
    });
}

}  // namespace

std::optional<Move> PlayerModel::Choose(const Position& position) const {
    const auto& columns = position.columns;
    const auto column = [&columns](int i) -> const Column& { return columns[static_cast<std::size_t>(i)]; };
    const bool hasWaste = !position.waste.empty();
    const Card wasteTop = hasWaste ? position.waste.back() : noCard;

    for (int i = 0; i < columnCount; ++i) {
        if (!column(i).cards.empty() && FitsHome(position, Top(column(i))) &&
            SafeHome(position, Top(column(i))))
            return Home(i);
    }
    if (hasWaste && FitsHome(position, wasteTop) && SafeHome(position, wasteTop))
        return Move{MoveKind::WasteToFoundation};

    std::array<int, columnCount> byHidden{};
    std::iota(byHidden.begin(), byHidden.end(), 0);
    std::stable_sort(byHidden.begin(), byHidden.end(),
                     [&](int a, int b) { return column(a).faceDown > column(b).faceDown; });
    for (const int i : byHidden) {
        const Column& source = column(i);
        if (source.faceDown == 0) break;
        if (FaceUp(source) == 1 && FitsHome(position, Top(source))) return Home(i);
        const int target = TargetFor(position, source.cards[static_cast<std::size_t>(source.faceDown)], i);
        if (target >= 0) return ToColumn(i, target, FaceUp(source));
    }

    if (hasWaste && FitsHome(position, wasteTop)) return Move{MoveKind::WasteToFoundation};
    if (hasWaste) {
        const int target = TargetFor(position, wasteTop, -1);
        if (target >= 0) return Move{MoveKind::WasteToColumn, 0, static_cast<std::uint8_t>(target)};
    }

    for (int i = 0; i < columnCount; ++i) {
        if (!column(i).cards.empty() && FitsHome(position, Top(column(i)))) return Home(i);
    }

    // A face-up card under others fits its foundation: move the cards above it away.
    for (int i = 0; i < columnCount; ++i) {
        const Column& source = column(i);
        const int size = static_cast<int>(source.cards.size());
        for (int j = source.faceDown; j + 1 < size; ++j) {
            if (!FitsHome(position, source.cards[static_cast<std::size_t>(j)])) continue;
            const int target = TargetFor(position, source.cards[static_cast<std::size_t>(j + 1)], i);
            if (target >= 0) return ToColumn(i, target, size - j - 1);
        }
    }

    const bool anyEmpty =
        std::any_of(columns.begin(), columns.end(), [](const Column& c) { return c.cards.empty(); });
    if (!anyEmpty && KingWaiting(position)) {
        for (int i = 0; i < columnCount; ++i) {
            const Column& source = column(i);
            if (source.cards.empty() || source.faceDown > 0 || RankOf(source.cards.front()) == rankCount)
                continue;
            const int target = TargetFor(position, source.cards.front(), i);
            if (target >= 0) return ToColumn(i, target, static_cast<int>(source.cards.size()));
        }
    }

    if (!position.stock.empty()) return Move{MoveKind::Draw};
    if (position.waste.size() >= 2) return Move{MoveKind::Recycle};
    return std::nullopt;
}

bool PlayerModel::Wins(Position position) const {
    // Drawing through the whole talon and turning it over once more without any other move
    // brings back the same position, and the same choices after it.
    int idle = 0;
    for (int moves = 0; moves < moveLimit; ++moves) {
        if (IsWon(position)) return true;
        const auto move = Choose(position);
        if (!move) return false;
        const bool turning = move->kind == MoveKind::Draw || move->kind == MoveKind::Recycle;
        idle = turning ? idle + 1 : 0;
        if (idle > static_cast<int>(position.stock.size() + position.waste.size()) + 1) return false;
        Apply(position, *move, mode_);
    }
    return false;
}

}  // namespace solver
