#pragma once
#include <span>

#include "GameTable.h"
#include "solver/Position.h"

namespace replay {

// Lays out `deal` on the game's table and plays `moves` there, each as the tap or drag a player
// would make; true when the game takes every move and ends with four kings on the foundations.
bool PlaysToWin(GameTable& table, const solver::Deal& deal, solver::DrawMode mode,
                std::span<const solver::Move> moves);

}  // namespace replay
