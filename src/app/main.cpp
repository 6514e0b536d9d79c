/*
 * Parses the arguments, then prints the usage text, to stdout on request or to stderr after an
 * error, or runs the game.
 */
#include <cstdio>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    CommandLine command = ParseCommandLine({argv + 1, argv + argc});
    switch (command.action) {
        case CommandLine::Action::Help:
            std::fputs(Usage().c_str(), stdout);
            break;
        case CommandLine::Action::Fail:
            std::fprintf(stderr, "solitaire: %s\n\n%s", command.error.c_str(), Usage().c_str());
            break;
        case CommandLine::Action::Run:
            // A run supplies its own exit code; the other actions go on to the command's.
            return RunApp(command.options);
    }
    return command.exitCode();
}
