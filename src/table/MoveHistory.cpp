/*
 * Scores and stores the moves of a game so that the latest can be taken back. Add and Pop both
 * count a move in Stats, and the list changes made here raise revision_. Loading checks a saved
 * list against the given pile sizes before it replaces the one in memory.
 */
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
    // Points add up: a move from slot 5 to slot 2 earns both Move2Site and DrawCard.
    if (IsFoundation(move.to)) move.score += stats.Move2Site();
    if (IsFoundation(move.from)) move.score += stats.MoveOutSite();
    if (move.flip) move.score += stats.FlipCard();
    if (move.from == kWaste) move.score += stats.DrawCard();
    stats.AddMoves();
    moveList.push_back(move);
    ++revision_;
}

std::optional<Move> MoveHistory::Pop() {
    if (moveList.empty()) return std::nullopt;
    Stats::Instance()->AddMoves();
    Move move = moveList.back();
    moveList.pop_back();
    ++revision_;
    return move;
}

void MoveHistory::Clear() {
    moveList.clear();
    ++revision_;
}

std::string MoveHistory::ToJsonString() const {
    return engine::RecordToText(moveList);
}

bool MoveHistory::FromJsonString(const std::string& text, std::vector<int> pileCounts) {
    std::optional<std::vector<Move>> moves = engine::RecordFromText<std::vector<Move>>(saveDataName, text);
    if (!moves) return false;
    // Undoes every move on the counts, newest first: each must find its cards where it left them.
    const int piles = int(pileCounts.size());
    for (auto move = moves->rbegin(); move != moves->rend(); ++move) {
        // stackIndex may equal the origin's count, which means inserting on top.
        const bool fits = move->from >= 0 && move->from < piles && move->to >= 0 && move->to < piles &&
                          move->from != move->to && move->count > 0 &&
                          move->count <= pileCounts[size_t(move->to)] && move->stackIndex >= -1 &&
                          move->stackIndex <= pileCounts[size_t(move->from)];
        if (!fits) {
            engine::Debug::LogError("MoveHistory: stored move " + move->ToString() +
                                    " does not fit the table; the undo list is dropped");
            return false;
        }
        // With 3 cards in the target and a count of 2, the next older move sees 1 there and 2 more
        // in the origin.
        pileCounts[size_t(move->to)] -= move->count;
        pileCounts[size_t(move->from)] += move->count;
    }
    moveList = std::move(*moves);
    ++revision_;
    return true;
}
