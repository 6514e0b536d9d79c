#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Commands.h"

namespace {

void PrintUsage() {
    std::fputs(
        "usage: dealgen <command> [options]\n"
        "  solve     --file F | --seed S [--deals N]   [--moves]\n"
        "  bench     --deals N --seed S\n"
        "  catalogue --out F [--seed S (1)] [--pool N (6000)] [--draw3-every N (40)]\n"
        "  daily     --out F --catalogue F [--seed S (2)] [--days N (366)]\n"
        "  verify    FILE [--catalogue F] [--assets DIR]\n"
        "solving options: --draw 1|3 (1), --max-seconds X, --max-states N, --dive-states N, --threads T\n"
        "  (all cores); solve and bench default to 10 s / 12.5M states a search with dives of 150 states,\n"
        "  the others to 400k states without dives\n",
        stderr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    const std::string command = argv[1];
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    try {
        if (command == "solve") return dealgen::RunSolve(arguments);
        if (command == "bench") return dealgen::RunBench(arguments);
        if (command == "catalogue") return dealgen::RunCatalogue(arguments);
        if (command == "daily") return dealgen::RunDaily(arguments);
        if (command == "verify") return dealgen::RunVerify(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dealgen %s: %s\n", command.c_str(), error.what());
        return 1;
    }
    PrintUsage();
    return 2;
}
