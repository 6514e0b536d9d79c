/*
 * Runs a headless engine over one temporary folder tree that the whole process shares. WriteAsset
 * fills the tree first, then a ScratchEngine is built over it and Step runs its frames. The
 * folders outlive each engine, so a file written for one input stays there until a later write
 * replaces it.
 */
#include "ScratchEngine.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace fuzz {

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
  public:
    // The process id keeps fuzz processes that run side by side out of each other's folders.
    ScratchFolder() : root_(fs::temp_directory_path() / ("solitaire-fuzz-" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "assets");
        fs::create_directories(root_ / "data");
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path assets() const { return root_ / "assets"; }
    fs::path data() const { return root_ / "data"; }

  private:
    fs::path root_;
};

// Made on the first call, so WriteAsset can run before an engine exists.
const ScratchFolder& Scratch() {
    static const ScratchFolder folder;
    return folder;
}

}  // namespace

ScratchEngine::ScratchEngine() {
    engine::EngineOptions options;
    options.assetsPath = Scratch().assets().string();
    options.dataPath = Scratch().data().string();
    options.seed = 1;
    engine_ = std::make_unique<engine::Engine>(platform_, options);
}

ScratchEngine::~ScratchEngine() = default;

fs::path ScratchEngine::WriteAsset(const fs::path& relative, std::string_view bytes) {
    const fs::path file = Scratch().assets() / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
    return file;
}

void ScratchEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame();
}

}  // namespace fuzz
