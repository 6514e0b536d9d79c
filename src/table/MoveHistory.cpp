#include "table/MoveHistory.h"

#include "data/Stats.h"

namespace {

constexpr int kLastFoundation = 3;
constexpr int kWaste = 5;

bool IsFoundation(int slotIndex) {
    return slotIndex >= 0 && slotIndex <= kLastFoundation;
}

}  // namespace

void MoveHistory::Add(Move move) {
    Stats& stats = *Stats::Instance();
    if (IsFoundation(move.to)) move.score += stats.Move2Site();
    if (IsFoundation(move.from)) move.score += stats.MoveOutSite();
    if (move.flip) move.score += stats.FlipCard();
    if (move.from == kWaste) move.score += stats.DrawCard();
    stats.AddMoves();
    moveList.push_back(move);
}

std::optional<Move> MoveHistory::Pop() {
    if (moveList.empty()) return std::nullopt;
    Stats::Instance()->AddMoves();
    Move move = moveList.back();
    moveList.pop_back();
    return move;
}

std::string MoveHistory::ToJsonString() const {
    return engine::RecordToText(moveList);
}

bool MoveHistory::FromJsonString(const std::string& text) {
    std::optional<std::vector<Move>> moves = engine::RecordFromText<std::vector<Move>>(saveDataName, text);
    if (!moves) return false;
    moveList = std::move(*moves);
    return true;
}
