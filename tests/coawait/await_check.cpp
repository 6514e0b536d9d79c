// Lists every co_await whose statement holds a lambda or a brace (the rule at the head of
// engine/Routine.h) in the C++ files below the given folders, as file:line; fails if there is one.
// Usage: await_check ROOT FOLDER...   (folders relative to ROOT)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AwaitScan.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: await_check ROOT FOLDER...\n");
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<fs::path> files;
    for (int a = 2; a < argc; ++a) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root / argv[a], ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            const std::string ext = it->path().extension().string();
            if (it->is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".hpp" || ext == ".cc"))
                files.push_back(it->path());
        }
        if (ec) {
            std::fprintf(stderr, "await_check: cannot read %s: %s\n", (root / argv[a]).c_str(),
                         ec.message().c_str());
            return 2;
        }
    }
    std::sort(files.begin(), files.end());
    int found = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (int line : FindUnsafeAwaits(text.str())) {
            std::printf("%s:%d: co_await in a statement with a lambda or braces; name them first\n",
                        fs::relative(file, root).c_str(), line);
            ++found;
        }
    }
    if (found) {
        std::printf(
            "%d co_await statement%s that GCC 12 miscompiles (see the rule in src/engine/Routine.h)\n", found,
            found == 1 ? "" : "s");
        return 1;
    }
    return 0;
}
