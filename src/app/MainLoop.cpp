/*
 * Hands the whole run to the engine's own loop, passing the frame limit on unchanged.
 */
#include "app/MainLoop.h"

void RunMainLoop(engine::Engine& engine, std::int64_t maxFrames) {
    engine.Run(maxFrames);
}
