#pragma once
#include <string>

// $XDG_DATA_HOME/solitaire, else ~/.local/share/solitaire.
std::string DefaultDataDirectory();
// The folder holding the running program.
std::string ExecutableDirectory();
// An "assets" folder in start or the nearest folder above it that has one; empty when none.
std::string FindAssetsDirectory(const std::string& start);
