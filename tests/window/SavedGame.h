#pragma once
#include <string>
#include <vector>

// The storage names of the game's piles, learnt from the game itself: stock, waste, foundations,
// columns.
struct PileTypes {
    std::vector<std::string> all;
    std::vector<std::string> columns;
};
PileTypes ReadPileTypes();

// The game saved in a data directory's preference store, read through the engine's store from a
// copy of the database (the program may still have it open): each pile's text, the score and the
// move count, one per line. The clock is left out: it runs while the game is open.
std::string ReadSavedGame(const std::string& dataDir, const PileTypes& piles);

// Copies the preference database of dataDir, with its write-ahead log, into an empty folder.
void CopyStore(const std::string& dataDir, const std::string& to);

// Reads string values from the preference store of a copy of dataDir; empty for a missing key.
std::vector<std::string> ReadStoredStrings(const std::string& dataDir, const std::vector<std::string>& keys);
