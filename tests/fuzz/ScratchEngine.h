#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace fuzz {

// A headless engine on this process's scratch folders (an assets and a data folder under the
// system's temporary folder, removed at exit), made afresh for each input so that nothing an
// earlier input loaded is cached.
class ScratchEngine {
  public:
    ScratchEngine();
    ~ScratchEngine();
    ScratchEngine(const ScratchEngine&) = delete;
    ScratchEngine& operator=(const ScratchEngine&) = delete;

    // Writes the bytes to a file under the scratch assets folder, making its folders, for the
    // engine made next; the file's path.
    static std::filesystem::path WriteAsset(const std::filesystem::path& relative, std::string_view bytes);
    void Step(int frames = 1);

  private:
    platform::HeadlessPlatform platform_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace fuzz
