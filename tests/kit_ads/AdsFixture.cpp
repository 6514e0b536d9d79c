/*
 * Connects the ad tests to the message bus and supplies their configuration, view templates and
 * picture. The constructor subscribes before a test body runs, so the counters start from zero
 * with each test and see its messages from the first one.
 */
#include "AdsFixture.h"

#include <filesystem>

#include "ReadyAds.h"
#include "engine/Graphics.h"
#include "kit/PubSub.h"

namespace kit_ads_test {

using VantorSDK::AdSdk;
using VantorSDK::PubSub;

AdsTest::AdsTest() {
    PubSub::AddListener<>(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT,
                          VantorSDK::Callback<>(this, [this] { ++cancels; }));
    PubSub::AddListener<>(AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE,
                          VantorSDK::Callback<>(this, [this] { ++videoCompletes; }));
    // Only the kind of event is recorded; the source that sent it is dropped.
    PubSub::AddListener<VantorSDK::AdBase*, VantorSDK::AdEvent>(
        AdSdk::MESSAGE_ADSDK_EVENT,
        VantorSDK::Callback<VantorSDK::AdBase*, VantorSDK::AdEvent>(
            this, [this](VantorSDK::AdBase* const&, const VantorSDK::AdEvent& e) { events.push_back(e); }));
}

AdsTest::~AdsTest() = default;

VantorSDK::AdConfig& AdsTest::ReadyConfig() {
    return testing_support::ReadyAdConfig();
}

// Views are built from the test's own resources folder, so this has to run before an ad or the
// consent form is shown.
void AdsTest::CopyAdTemplates() {
    const std::filesystem::path from = std::filesystem::path(SOLITAIRE_ASSETS_DIR) / "Resources/Prefabs/Ads";
    for (const char* name : {"AdBanner.json", "AdFullScreen.json", "ConsentForm.json"})
        engine_services_test::WriteFile(resources() / "Prefabs/Ads" / name, kit_test::ReadFile(from / name));
}

engine::GameObject* AdsTest::ViewNamed(const std::string& name) {
    for (engine::Canvas* canvas : engine->FindObjectsOfType<engine::Canvas>()) {
        engine::GameObject& root = canvas->gameObject();
        // A destroyed object can still be found until the engine removes it, and a hidden one
        // stays in the scene; neither counts as on the screen.
        if (root.name() == name && !root.pendingDestroy() && root.activeInHierarchy()) return &root;
    }
    return nullptr;
}

std::string AdsTest::SmallPng() {
    return kit_test::ReadFile(std::filesystem::path(SOLITAIRE_ASSETS_DIR) /
                              "Resources/UI/Common/btn_green.png");
}

}  // namespace kit_ads_test
