/*
 * Picks a command by the first argument, hands it the remaining ones and turns its result into the
 * exit status. Commands report failure by throwing: a UsageError ends with 2, any other
 * std::exception with 1.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Commands.h"
#include "Options.h"

namespace {

// The stream is a parameter because requested help goes to stdout, but help after a mistake goes
// to stderr.
void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: dealgen <command> [options], or dealgen --help for this text\n"
        "  solve     --file F | --seed S [--deals N]   [--moves]\n"
        "  bench     --deals N --seed S\n"
        "  catalogue --out F [--seed S (1)] [--pool N (6000)] [--draw3-every N (40)]\n"
        "  daily     --out F --catalogue F [--seed S (2)] [--days N (366)]\n"
        "  verify    FILE [--catalogue F] [--assets DIR]\n"
        "solving options: --draw 1|3 (1), --max-seconds X, --max-states N, --dive-states N, --threads T\n"
        "  (all cores); solve and bench default to 10 s / 12.5M states a search with dives of 150 states,\n"
        "  the others to 400k states without dives\n",
        out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Looks through all the arguments before any command is chosen, so "dealgen solve --help"
    // prints the usage and solves nothing.
    if (std::ranges::find(arguments, "--help") != arguments.end()) {
        PrintUsage(stdout);
        return 0;
    }
    if (arguments.empty()) {
        std::fputs("dealgen: a command is needed\n", stderr);
        PrintUsage(stderr);
        return 2;
    }
    const std::string& command = arguments.front();
    const std::vector<std::string> options(arguments.begin() + 1, arguments.end());
    try {
        if (command == "solve") return dealgen::RunSolve(options);
        if (command == "bench") return dealgen::RunBench(options);
        if (command == "catalogue") return dealgen::RunCatalogue(options);
        if (command == "daily") return dealgen::RunDaily(options);
        if (command == "verify") return dealgen::RunVerify(options);
    } catch (const dealgen::UsageError& error) {
        // This handler must stand before the one for std::exception, from which UsageError
        // derives; otherwise usage mistakes would end with 1.
        std::fprintf(stderr, "dealgen %s: %s (dealgen --help lists the options)\n", command.c_str(),
                     error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dealgen %s: %s\n", command.c_str(), error.what());
        return 1;
    }
    // Reached only when no name matched, since each branch above returns or throws.
    std::fprintf(stderr, "dealgen: unknown command '%s'\n", command.c_str());
    PrintUsage(stderr);
    return 2;
}
