#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace engine_services_test {

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
  public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Writes the file, making its folders.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);
// A PNG signature and header chunk of the given pixel size (all the headless renderer reads).
std::string PngHeader(int width, int height);

// A headless engine on <temp>/assets and <temp>/data, with the log captured while it lives.
class ServiceTest {
  public:
    ServiceTest();
    ~ServiceTest();

    void StartEngine();
    void StopEngine();
    // Runs frames until done() holds or maxFrames have run; true when done() held.
    template <class Done>
    bool RunUntil(Done done, int maxFrames);

    std::filesystem::path assets() const { return dir.path() / "assets"; }
    std::filesystem::path resources() const { return assets() / "Resources"; }
    std::filesystem::path data() const { return dir.path() / "data"; }
    // Log lines seen that contain the text.
    int LogCount(const std::string& text) const;

    TempDir dir;
    platform::HeadlessPlatform platform;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> log;

  private:
    void Wait();
    int sink_;
};

template <class Done>
bool ServiceTest::RunUntil(Done done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine->RunFrame();
        Wait();
    }
    return done();
}

}  // namespace engine_services_test
