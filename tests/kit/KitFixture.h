#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FolderServer.h"
#include "ServiceTest.h"

namespace kit_test {

// The program runs as Android against the given kit server while this lives; the desktop after.
class AsAndroid {
  public:
    explicit AsAndroid(const std::string& server = {});
    ~AsAndroid();
    AsAndroid(const AsAndroid&) = delete;
    AsAndroid& operator=(const AsAndroid&) = delete;
};

// A kit server on 127.0.0.1 over a folder of its own (or a given one), stopped with the object.
class TestServer {
  public:
    explicit TestServer(kitserver::Options options = {});
    // Writes a file of the served folder ("remote-config/x.json").
    void Put(const std::string& path, const std::string& bytes) const;
    std::string url(const std::string& path) const { return server_->address() + path; }
    std::string address() const { return server_->address(); }
    int RequestCount(const std::string& path) const { return server_->RequestCount(path); }
    int TotalRequests() const { return server_->TotalRequests(); }
    void Stop() { server_->Stop(); }

  private:
    std::unique_ptr<engine_services_test::TempDir> folder_;
    std::filesystem::path root_;
    std::unique_ptr<kitserver::FolderServer> server_;
};

// The bytes of a file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// The address of a port on 127.0.0.1 where nothing listens.
std::string ClosedAddress();

// The paths of the game's remote configuration and its fallback file on a kit server.
std::string ConfigPath();
std::string FallbackPath();

// A headless engine on temporary folders, stepped with a pause for real sockets.
class KitTest : public ::testing::Test, public engine_services_test::ServiceTest {
  protected:
    // Frames of virtual time (60 to a second).
    void RunSeconds(double seconds);
    // Runs frames until done() holds, up to about ten seconds of real time.
    template <class Done>
    bool Await(Done done) {
        return RunUntil(done, 10000);
    }
};

}  // namespace kit_test
