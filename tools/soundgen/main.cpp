// soundgen OUTPUT_DIR: synthesises the game's sound effects as WAV files into OUTPUT_DIR.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "Recipes.h"
#include "Wav.h"

namespace {

// Renders the recipes one by one into the given folder and prints each path once its file is
// written. The exit status is 0 for success or help, 1 when the folder or a file cannot be written
// and 2 for wrong arguments. The first failure ends the run, leaving earlier files in place.
constexpr const char* kUsage =
    "usage: soundgen OUTPUT_DIR   writes the game's sound effects as WAV files into OUTPUT_DIR\n"
    "       soundgen --help       shows this text\n";

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help") {
        std::cout << kUsage;
        return 0;
    }
    // A folder whose name starts with a dash has to be given as ./-name.
    if (argc != 2 || first.starts_with("-")) {
        std::cerr << "soundgen: "
                  << (argc != 2 ? "one output folder is needed" : "unknown option '" + first + "'") << "\n"
                  << kUsage;
        return 2;
    }
    const std::filesystem::path dir = first;
    std::error_code error;
    // A folder that already exists is no error, so a repeated run replaces the files in it.
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::cerr << "soundgen: cannot create " << dir << ": " << error.message() << '\n';
        return 1;
    }
    for (const soundgen::Recipe& recipe : soundgen::Recipes()) {
        const std::filesystem::path path = dir / soundgen::FileName(recipe);
        if (!soundgen::WriteWav(path, soundgen::Render(recipe))) {
            std::cerr << "soundgen: cannot write " << path << '\n';
            return 1;
        }
        std::cout << path.string() << '\n';
    }
    return 0;
}
