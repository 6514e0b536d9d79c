// The built program as Android against a kit server on 127.0.0.1, and with that server stopped.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "KitFixture.h"

namespace kit_test {
namespace {

// Runs the real executable in a child process, so these tests see just its exit code and its
// output. The data folder lives as long as the test, so a second Run in the same test starts on
// the data the first one left.
class KitProgramTest : public ::testing::Test {
  protected:
    // The program's exit code after a headless run with the given options; its output in output.
    int Run(const std::string& options) {
        // The options go in unquoted so that the shell splits them into separate arguments. The
        // error stream is redirected after the output file is set, which puts both streams into
        // that file.
        const std::string command = "\"" SOLITAIRE_BINARY "\" --headless --frames 3000 --data-dir \"" +
                                    (dir.path() / "data").string() + "\" " + options + " > \"" +
                                    (dir.path() / "output.txt").string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        output = ReadFile(dir.path() / "output.txt");
        // A status that is not a normal exit becomes -1, which cannot pass for the expected 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool Logged(const std::string& line) const { return output.find(line) != std::string::npos; }

    engine_services_test::TempDir dir;
    std::string output;
};

TEST_F(KitProgramTest, AsAndroidTheProgramLogsTheConfigurationItReadsAndItsPost) {
    TestServer server(kitserver::Options{KIT_SAMPLE_DIR});
    ASSERT_EQ(Run("--device android --kit-server " + server.address()), 0) << output;
    EXPECT_TRUE(Logged("[VantorSDK]:ServiceRemoteConfig status: Success")) << output;
    EXPECT_TRUE(
        Logged("[VantorSDK]:ServiceRemoteConfig GetValue key = ad_provider, value = admob=1;admob2=1;own=1"));
    EXPECT_TRUE(Logged("posting ad_config_inited"));
}

TEST_F(KitProgramTest, WithTheServerStoppedItPlaysWithoutAConfiguration) {
    ASSERT_EQ(Run("--device android --kit-server " + ClosedAddress()), 0) << output;
    EXPECT_TRUE(Logged("[VantorSDK]:ServiceRemoteConfig status: Failed")) << output;
    EXPECT_FALSE(Logged("posting ad_config_inited"));
    // Each run overwrites output.txt and output, so the check below sees this desktop run alone.
    ASSERT_EQ(Run(""), 0) << output;
    EXPECT_FALSE(Logged("[VantorSDK]")) << "the desktop default logs errors only, and the kit has none";
}

}  // namespace
}  // namespace kit_test
