#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "solver/Deal.h"

namespace solver {

// Cards turned from the stock onto the waste per draw.
enum class DrawMode : std::uint8_t { One = 1, Three = 3 };
constexpr int DrawCount(DrawMode mode) {
    return static_cast<int>(mode);
}

struct Column {
    std::vector<Card> cards;  // bottom to top
    int faceDown = 0;         // the lowest cards that are face down
    bool operator==(const Column&) const = default;
};

// A full-information position of the game, in the plain form used to check moves.
struct Position {
    std::array<Column, columnCount> columns;
    std::array<int, suitCount> foundations{};  // per suit (Suit order): ace up to this rank lies there
    std::vector<Card> stock;                   // index 0 is drawn next
    std::vector<Card> waste;                   // the last card is the playable top
    bool operator==(const Position&) const = default;
};

enum class MoveKind : std::uint8_t {
    Draw,     // turn one or three stock cards onto the waste
    Recycle,  // empty stock: the waste (two cards or more) becomes the stock, same order
    WasteToFoundation,
    WasteToColumn,       // to
    ColumnToFoundation,  // from
    ColumnToColumn,      // from, to, count: the top `count` face-up cards move together
    FoundationToColumn,  // from = suit index, to
};

struct Move {
    MoveKind kind = MoveKind::Draw;
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    std::uint8_t count = 1;
    bool operator==(const Move&) const = default;
};

// Columns dealt face down except their top card; stock as given, empty waste and foundations.
Position StartPosition(const Deal& deal);

// Every card exactly once, column face-down counts consistent.
bool IsValid(const Position& position);
bool IsWon(const Position& position);

// Plays `move` by the game's rules and turns up a column's newly exposed top card.
// An illegal move answers false and leaves the position unchanged.
bool Apply(Position& position, Move move, DrawMode mode);

// The position after all moves, or nothing if one of them is illegal.
std::optional<Position> Replay(Position position, std::span<const Move> moves, DrawMode mode);

// Short text: "draw", "recycle", "w-f", "w-3", "2-f", "2-5x3", "fH-4" (columns 1 to 7).
std::string MoveText(Move move);

}  // namespace solver
