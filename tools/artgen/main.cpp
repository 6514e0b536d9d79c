// artgen: draws every picture the game loads by name, and the application icon. `artgen --help`
// lists the commands.
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "AdSamples.h"
#include "AppIcon.h"
#include "Catalogue.h"
#include "ContactSheet.h"
#include "Render.h"

namespace {

// Upper limit for the rendering threads, however many cores the machine has.
constexpr unsigned kMaxThreads = 4;

constexpr const char* kUsage =
    "usage: artgen RESOURCES_DIR          writes the pictures and their data files below RESOURCES_DIR\n"
    "       artgen --contact-sheet FILE   writes one PNG showing all of them, cards composed\n"
    "       artgen --manifest FILE        writes the Markdown list of interface pictures\n"
    "       artgen --icons DIR            writes the application icon as DIR/<size>.png\n"
    "       artgen --ad-samples DIR       writes the kit server's sample ad pictures below DIR\n"
    "       artgen --help                 shows this text\n";

// Status 2 marks a wrong command line, while Report gives 1 for work that failed, so scripts can
// tell them apart.
int Refuse(const std::string& why) {
    std::cerr << "artgen: " << why << "\n" << kUsage;
    return 2;
}

// 0 for no error, else 1 with the error on standard error.
int Report(const std::string& error) {
    if (error.empty()) return 0;
    std::cerr << "artgen: " << error << '\n';
    return 1;
}

// Turns a success flag into the error text that Report expects.
int Written(bool written, const std::string& path) {
    return Report(written ? "" : "cannot write " + path);
}

}  // namespace

// The arguments are checked in full before anything is drawn or written.
int main(int argc, char** argv) {
    if (argc < 2) return Refuse("a resources folder or a command is needed");
    const std::string first = argv[1];
    if (first == "--help") {
        std::cout << kUsage;
        return 0;
    }
    // Anything that starts with a dash counts as an option, so a folder with such a name has to be
    // given as ./-name.
    const bool command = first.starts_with("-");
    if (command && first != "--contact-sheet" && first != "--manifest" && first != "--icons" &&
        first != "--ad-samples")
        return Refuse("unknown option '" + first + "'");
    if (argc != (command ? 3 : 2)) return Refuse(command ? first + " needs one path" : "one folder only");

    // These two commands do not use the catalogue, so they run before it is built.
    if (first == "--icons") return Report(artgen::WriteAppIcons(argv[2]));
    if (first == "--ad-samples") return Report(artgen::WriteAdSamples(argv[2]));
    const artgen::Catalogue catalogue = artgen::BuildCatalogue();
    if (first == "--manifest") {
        // If the file cannot be opened, the stream is in a failed state, the output below does
        // nothing and Written reports the path.
        std::ofstream out(argv[2], std::ios::binary);
        out << artgen::Manifest(catalogue);
        return Written(static_cast<bool>(out), argv[2]);
    }
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1, and 16
    // becomes 4.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    const artgen::ImageSet images = artgen::RenderAll(catalogue, threads);
    if (first == "--contact-sheet")
        return Written(artgen::ContactSheet(catalogue, images).WritePng(argv[2]), argv[2]);
    if (const int status = Report(artgen::WriteAssets(catalogue, images, first)); status != 0) return status;
    std::cout << "artgen: wrote " << catalogue.pictures.size() << " pictures below " << first << '\n';
    return 0;
}
