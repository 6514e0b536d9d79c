/*
 * Implements the helpers that let tests run the kit as Android against a local server. AsAndroid
 * switches global platform and server settings, TestServer serves a folder, and the path helpers
 * name the files the kit asks for.
 */
#include "KitFixture.h"

#include <fstream>
#include <sstream>

#include "kit/Config.h"
#include "kit/RemoteConfigService.h"
#include "services/Utils.h"

namespace kit_test {

AsAndroid::AsAndroid(const std::string& server) {
    VantorGame::Utils::SetPlatform(engine::RuntimePlatform::Android);
    VantorGame::Utils::SetKitServer(server);
}

// Restores fixed desktop values, not the previous ones, so these objects must not be nested.
AsAndroid::~AsAndroid() {
    VantorGame::Utils::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    VantorGame::Utils::SetKitServer({});
}

TestServer::TestServer(kitserver::Options options) {
    // folder_ is declared before server_, so the server is destroyed before its temporary folder.
    if (options.root.empty()) {
        folder_ = std::make_unique<engine_services_test::TempDir>();
        options.root = folder_->path().string();
    }
    root_ = options.root;
    server_ = std::make_unique<kitserver::FolderServer>(std::move(options));
    if (!server_->Start()) ADD_FAILURE() << "the kit server cannot listen on 127.0.0.1";
}

// The path must not begin with a slash: joining an absolute path would discard root_.
void TestServer::Put(const std::string& path, const std::string& bytes) const {
    engine_services_test::WriteFile(root_ / path, bytes);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Starts a server to obtain a port, then stops it so the port is closed again.
std::string ClosedAddress() {
    kitserver::Options options;
    options.root = ".";
    kitserver::FolderServer server(options);
    if (!server.Start()) return "http://127.0.0.1:1";
    const std::string address = server.address();
    server.Stop();
    return address;
}

std::string ConfigPath() {
    return std::string(VantorSDK::RemoteConfigService::kFolder) + VantorSDK::Config::APPLICATION_ID + ".json";
}

std::string FallbackPath() {
    return std::string(VantorSDK::RemoteConfigService::kFolder) + VantorSDK::Config::APPLICATION_ID + ".csv";
}

void KitTest::RunSeconds(double seconds) {
    // Rounds to the nearest frame: 0.03 s is 1.8 frames and runs 2.
    const int frames = int(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) engine->RunFrame();
}

}  // namespace kit_test
