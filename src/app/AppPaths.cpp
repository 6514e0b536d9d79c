#include "app/AppPaths.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "solitaire").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "solitaire").string();
}

std::string ExecutableDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec).string() : exe.parent_path().string();
}

std::string FindAssetsDirectory(const std::string& start) {
    std::error_code ec;
    for (fs::path dir = fs::absolute(start, ec); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets", ec)) return (dir / "assets").string();
        if (dir == dir.root_path()) break;
    }
    return {};
}
