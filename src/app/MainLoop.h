#pragma once
// The driver of the engine's frames, one per build: the desktop runs them in a loop of its own
// (MainLoop.cpp); in the web page the browser starts each one when it draws (MainLoopWeb.cpp).
#include <cstdint>

#include "engine/Engine.h"

// Runs frames until the engine quits or maxFrames have run (0: no limit). In the web page it
// never returns: the frames go on after the program's start has ended, on the same objects.
void RunMainLoop(engine::Engine& engine, std::int64_t maxFrames);
