#pragma once
#include <string>
#include <vector>

class GameControl;

// The table's invariants, checked after a frame; returns one text per broken rule.
// - the 52 cards are distinct;
// - no card is in two piles;
// - when nothing is in motion every card is in exactly one pile;
// - in a column, face-down cards lie below face-up ones;
// - the score is never negative.
std::vector<std::string> CheckTableInvariants(const GameControl& game, bool nothingMoving);
