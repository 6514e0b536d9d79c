#pragma once
// Where the program finds its files: the player's data directory and the packaged assets. Only
// answers paths; creates, reads and writes nothing.
#include <string>
#include <vector>

// $XDG_DATA_HOME/solitaire, else ~/.local/share/solitaire.
std::string DefaultDataDirectory();
// The folder holding the running program.
std::string ExecutableDirectory();
// Where the assets may be, in the order they are tried: "assets" beside the program, the install
// prefix's data folder as seen from the program's folder, the source tree it was built from.
std::vector<std::string> AssetsDirectoryCandidates(const std::string& executableDirectory);
// The first of the candidates that is a folder; empty when none is.
std::string FindAssetsDirectory(const std::vector<std::string>& candidates);
