// artgen: draws every picture the game loads by name.
//   artgen RESOURCES_DIR            writes the pictures and their data files below RESOURCES_DIR
//   artgen --contact-sheet FILE     writes one PNG showing all of them, cards composed
//   artgen --manifest FILE          writes the Markdown list of interface pictures
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "Catalogue.h"
#include "ContactSheet.h"
#include "Render.h"

namespace {

constexpr unsigned kMaxThreads = 4;

int Usage() {
    std::cerr << "usage: artgen RESOURCES_DIR | --contact-sheet FILE | --manifest FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return Usage();
    const std::string first = argv[1];
    const artgen::Catalogue catalogue = artgen::BuildCatalogue();
    if (first == "--manifest" && argc == 3) {
        std::ofstream out(argv[2], std::ios::binary);
        out << artgen::Manifest(catalogue);
        return out ? 0 : 1;
    }
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    const artgen::ImageSet images = artgen::RenderAll(catalogue, threads);
    if (first == "--contact-sheet" && argc == 3) {
        if (artgen::ContactSheet(catalogue, images).WritePng(argv[2])) return 0;
        std::cerr << "artgen: cannot write " << argv[2] << '\n';
        return 1;
    }
    if (argc != 2) return Usage();
    const std::string error = artgen::WriteAssets(catalogue, images, first);
    if (!error.empty()) {
        std::cerr << "artgen: " << error << '\n';
        return 1;
    }
    std::cout << "artgen: wrote " << catalogue.pictures.size() << " pictures below " << first << '\n';
    return 0;
}
