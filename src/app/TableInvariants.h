#pragma once
#include <string>
#include <vector>

class GameControl;

// The table's invariants, checked after a frame; returns one text per broken rule.
// - the 52 cards are distinct;
// - the piles keep the table's rules (TableRules), every card in a pile when nothing is in motion;
// - the score is never negative.
std::vector<std::string> CheckTableInvariants(const GameControl& game, bool nothingMoving);
