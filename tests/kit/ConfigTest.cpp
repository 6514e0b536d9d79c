/*
 * Drives Config::Init through good, partial, missing and broken resources. Each case restarts the
 * engine over a resource folder that holds one config.json text or nothing, then compares the
 * static settings with the file's values or the defaults 0, 0 and 10. The log must carry the
 * matching message exactly once.
 */
#include <optional>
#include <string>

#include "KitFixture.h"
#include "kit/Config.h"

namespace {

using kit_test::KitTest;
using VantorSDK::Config;

using ConfigTest = KitTest;

TEST_F(ConfigTest, TheShippedSettingsAreReadAndAMissingOrFlawedResourceKeepsTheDefaults) {
    struct Case {
        const char* name;
        std::optional<std::string> resource;  // nothing: no resource at all
        int bannerPosition, adOrientation, biddingTimeout;
        const char* logged;
    };
    const Case cases[] = {
        {"every member", R"({"BannerPosition": 1, "AdOrientation": 1, "BiddingTimeout": 4})", 1, 1, 4,
         "VantorSDK configObject:1...1"},
        {"a member only", R"({"AdOrientation": 1})", 0, 1, 10, "VantorSDK configObject:0...1"},
        {"no resource", std::nullopt, 0, 0, 10, "no resource VantorSDKConfig/config; using the defaults"},
        {"not JSON", "{\"BannerPosition\": 1,", 0, 0, 10, "is unreadable; using the defaults"},
        {"empty", "", 0, 0, 10, "is unreadable; using the defaults"},
        {"another shape", R"(["BannerPosition", 1])", 0, 0, 10, "is unreadable; using the defaults"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StopEngine();
        std::filesystem::remove_all(resources());
        if (c.resource)
            engine_services_test::WriteFile(resources() / "VantorSDKConfig/config.json", *c.resource);
        StartEngine();
        // Sevens stand in no case's expectations, so a setting that Init left untouched would
        // show, even where the default is expected.
        Config::UpdateConfig({7, 7, 7});
        // Cleared after the engine's start so that the count below covers Init's own lines.
        log.clear();
        Config::Init();
        EXPECT_EQ(Config::BANNER_POSITION, c.bannerPosition);
        EXPECT_EQ(Config::AD_ORIENTATION, c.adOrientation);
        EXPECT_EQ(Config::BIDDING_TIMEOUT, c.biddingTimeout);
        EXPECT_EQ(LogCount(c.logged), 1);
    }
}

}  // namespace
