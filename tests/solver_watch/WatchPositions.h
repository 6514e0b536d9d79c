/*
 * Gives the watcher tests reference verdicts, positions to judge and moves that lead out of them.
 * Reference asks the solver directly while Judge puts the same question through a SolverWatcher,
 * so the two answers for one position and draw mode can be compared. PlayedPositions and
 * LegalMoves both let solver::Apply decide whether a move counts.
 */
#pragma once
#include <optional>
#include <vector>

#include "Common.h"
#include "flow/SolverWatcher.h"
#include "solver/PlayerModel.h"
#include "solver/Solver.h"

namespace watch_testing {

// dealgen's verdict on a position.
inline solver::Outcome Reference(const solver::Position& position, solver::DrawMode mode) {
    // Built on the first call and shared by the later ones.
    static solver::Solver solver;
    return solver.Solve(position, mode, dealgen::searchLimits).outcome;
}

// The watcher's verdict on a position searched alone.
inline std::optional<solver::Outcome> Judge(SolverWatcher& watcher, int revision,
                                            const solver::Position& position, solver::DrawMode mode) {
    watcher.Watch(revision, position, mode);
    // The verdict is read only after the watcher has gone idle, and under the revision it was
    // given.
    watcher.WaitIdle();
    return watcher.VerdictOn(revision);
}

// The positions of the player model's game from `start`, one every `every` moves.
inline std::vector<solver::Position> PlayedPositions(solver::Position start, solver::DrawMode mode,
                                                     int every) {
    constexpr int maxMoves = 400;
    const solver::PlayerModel player(mode);
    std::vector<solver::Position> positions;
    for (int moves = 0; moves < maxMoves; ++moves) {
        // Noted before the move, so `start` itself comes first: with `every` = 10 the entries are
        // the positions after 0, 10, 20 moves. `every` must not be 0.
        if (moves % every == 0) positions.push_back(start);
        const std::optional<solver::Move> move = player.Choose(start);
        if (!move || !solver::Apply(start, *move, mode)) break;
    }
    return positions;
}

// Every move the rules allow in the position.
inline std::vector<solver::Move> LegalMoves(const solver::Position& position, solver::DrawMode mode) {
    using solver::MoveKind;
    std::vector<solver::Move> candidates{
        {MoveKind::Draw}, {MoveKind::Recycle}, {MoveKind::WasteToFoundation}};
    // Candidates are listed without regard to sense, even a column onto itself; Apply sorts them
    // out below.
    for (std::uint8_t a = 0; a < solver::columnCount; ++a) {
        candidates.push_back({MoveKind::WasteToColumn, 0, a});
        candidates.push_back({MoveKind::ColumnToFoundation, a});
        for (std::uint8_t suit = 0; suit < solver::suitCount; ++suit)
            candidates.push_back({MoveKind::FoundationToColumn, suit, a});
        for (std::uint8_t b = 0; b < solver::columnCount; ++b)
            for (std::uint8_t count = 1; count <= solver::rankCount; ++count)
                candidates.push_back({MoveKind::ColumnToColumn, a, b, count});
    }
    std::vector<solver::Move> legal;
    for (const solver::Move move : candidates) {
        // Apply changes the position it is given, so each candidate gets its own copy.
        solver::Position after = position;
        if (solver::Apply(after, move, mode)) legal.push_back(move);
    }
    return legal;
}

}  // namespace watch_testing
