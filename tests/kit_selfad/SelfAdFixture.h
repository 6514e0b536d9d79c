#pragma once
#include <string>

#include "KitFixture.h"
#include "kit/SelfAd.h"

namespace kit_selfad_test {

// The bytes of a sample picture of the kit server's folder ("selfad/icons/gem_garden.png").
std::string SamplePicture(const std::string& path);

// A kit server holding a self-promotion configuration and the pictures it names; SelfAd started
// on it as the "own" options name it.
class SelfAdTest : public kit_test::KitTest {
  protected:
    VantorSDK::SelfAd& selfAd() { return *VantorSDK::SelfAd::Instance(); }
    // Puts the configuration and a real picture for each name given.
    void Serve(kit_test::TestServer& server, const std::string& config, const std::vector<std::string>& icons,
               const std::vector<std::string>& pictures) const;
    void Start(const kit_test::TestServer& server);
    // Runs until the configuration is read and the downloads have ended.
    bool Settled();
};

}  // namespace kit_selfad_test
