#pragma once
#include "app/CommandLine.h"

// Starts the program as the options say and runs it to the end; returns the exit code.
int RunApp(const AppOptions& options);
