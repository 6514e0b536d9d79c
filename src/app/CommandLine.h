#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "solver/Deal.h"

// What the program was asked to do.
struct AppOptions {
    std::string dataDir;    // empty: the default data directory
    std::string assetsDir;  // empty: found from the executable's folder
    bool headless = false;
    std::int64_t frames = 0;    // 0: until the window is closed
    std::uint64_t seed = 0;     // 0: seeded from the clock
    engine::Vector2Int window;  // 0 x 0: the backend's default
    std::string screenshot;     // PNG written when the program ends
    std::string screen;         // a screen opened once the first deal lies on the table
    bool bot = false;           // play games by itself (headless only)
    int games = 1;              // games the bot plays
    int draw = 1;               // cards the bot's games turn per tap on the stock
    bool android = false;       // take the Android paths against the local stand-ins
    std::string kitServer;      // the kit's server; empty: none, every fetch fails at once
    bool daily = false;         // the bot plays daily games picked on the daily screen

    // Dealt at the start in place of a random deal.
    std::optional<solver::Deal> deal;
};

struct CommandLine {
    enum class Action { Run, Help, Fail };
    Action action = Action::Run;
    AppOptions options;
    std::string error;  // why the arguments were refused

    // 2 for refused arguments, else 0.
    int exitCode() const { return action == Action::Fail ? 2 : 0; }
};

// Reads the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
