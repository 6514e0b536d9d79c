#pragma once
#include "app/CommandLine.h"

// The exit code when another program runs with the same data directory.
constexpr int kExitDataDirInUse = 3;
// The exit code when a packaged template the game cannot run without is missing or damaged.
constexpr int kExitDamagedAssets = 4;

// Starts the program as the options say and runs it to the end; returns the exit code.
int RunApp(const AppOptions& options);
