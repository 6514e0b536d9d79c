/*
 * Gives the engine tests a throwaway directory, tiny input files and an engine whose log lines can
 * be counted. The log sink is added before the engine starts and removed after it stops, so lines
 * from both moments are kept. To restart on the same directories, call StopEngine first:
 * StartEngine builds the new engine before its assignment frees the old one.
 */
#include "ServiceTest.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

namespace engine_services_test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device random;
    path_ = fs::temp_directory_path() /
            ("engine_services-" + std::to_string(getpid()) + "-" + std::to_string(random()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which would end the program in a
    // destructor.
    fs::remove_all(path_, ec);
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string PngHeader(int width, int height) {
    auto be32 = [](int v) {
        return std::string{char(v >> 24 & 0xff), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
    };
    // The explicit lengths keep the zero bytes. 13 is the header's data size: 4 for width, 4 for
    // height, 5 for the rest.
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
           std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
}

ServiceTest::ServiceTest()
    : sink_(engine::Debug::AddSink(
          [this](engine::LogLevel, const std::string& line) { log.push_back(line); })) {
    StartEngine();
}

ServiceTest::~ServiceTest() {
    StopEngine();
    engine::Debug::RemoveSink(sink_);
}

void ServiceTest::StartEngine() {
    engine::EngineOptions options;
    options.assetsPath = assets().string();
    options.dataPath = data().string();
    options.seed = 1;
    engine = std::make_unique<engine::Engine>(platform, options);
}

void ServiceTest::StopEngine() {
    engine.reset();
}

int ServiceTest::LogCount(const std::string& text) const {
    int n = 0;
    for (const std::string& line : log) n += line.find(text) != std::string::npos;
    return n;
}

// Headless frames take no real time; transfers on real sockets need a moment between frames.
void ServiceTest::Wait() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace engine_services_test
