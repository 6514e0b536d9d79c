// soundgen OUTPUT_DIR: synthesises the game's sound effects as WAV files into OUTPUT_DIR.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "Recipes.h"
#include "Wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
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
