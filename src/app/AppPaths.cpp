/*
 * Works out paths from the environment, the executable's location and build-time macros, falling
 * back when one is missing.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "solitaire").string();
    // With HOME unset or empty the path is relative: ./.local/share/solitaire.
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "solitaire").string();
}

std::string ExecutableDirectory() {
    std::error_code ec;
    // Linux links this name to the running binary; if it cannot be read, the current directory
    // stands in.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec).string() : exe.parent_path().string();
}

std::vector<std::string> AssetsDirectoryCandidates(const std::string& executableDirectory) {
    const fs::path beside(executableDirectory);
    return {(beside / "assets").string(), (beside / SOLITAIRE_INSTALLED_ASSETS).lexically_normal().string(),
            SOLITAIRE_SOURCE_ASSETS};
}

std::string FindAssetsDirectory(const std::vector<std::string>& candidates) {
    std::error_code ec;
    // With the error code passed in, a path that cannot be examined is skipped instead of
    // throwing.
    for (const std::string& candidate : candidates)
        if (fs::is_directory(candidate, ec)) return candidate;
    return {};
}
