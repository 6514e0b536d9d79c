/*
 * Fills a test server with a configuration and sample pictures, points SelfAd at it and waits for
 * the downloads to end. A test calls Serve, then Start, then Settled.
 */
#include "SelfAdFixture.h"

#include "kit/AssetDownloader.h"

namespace kit_selfad_test {

std::string SamplePicture(const std::string& path) {
    return kit_test::ReadFile(std::string(KIT_SAMPLE_DIR) + "/" + path);
}

// Every name gets the same sample bytes. A name the configuration mentions but the caller leaves
// out stays missing on the server.
void SelfAdTest::Serve(kit_test::TestServer& server, const std::string& config,
                       const std::vector<std::string>& icons,
                       const std::vector<std::string>& pictures) const {
    server.Put("selfad/config.json", config);
    for (const std::string& name : icons)
        server.Put("selfad/icons/" + name, SamplePicture("selfad/icons/gem_garden.png"));
    for (const std::string& name : pictures)
        server.Put("selfad/pictures/" + name, SamplePicture("selfad/pictures/gem_garden_portrait.png"));
}

void SelfAdTest::Start(const kit_test::TestServer& server) {
    selfAd().Init(server.url("/selfad/config.json"), server.url("/selfad/icons/"),
                  server.url("/selfad/pictures/"));
}

bool SelfAdTest::Settled() {
    VantorSDK::AssetDownloader* downloader = VantorSDK::AssetDownloader::Instance();
    // The configuration's routine runs one physics step per entry after the download.
    return Await([&] { return !downloader->isRunning(); }) && (RunSeconds(0.5), true) &&
           Await([&] { return !downloader->isRunning(); });
}

}  // namespace kit_selfad_test
