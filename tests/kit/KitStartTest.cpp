// The kit's start-up in the booted game: the desktop default, and the Android paths against kit
// servers that work, fail or answer slowly.
#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "GameHarness.h"
#include "GameIdle.h"
#include "KitFixture.h"
#include "engine/Json.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/UILoadingScene.h"
#include "kit/AdConfig.h"
#include "kit/AdSdk.h"
#include "kit/Config.h"
#include "kit/CsvParser.h"
#include "kit/PubSub.h"
#include "kit/RemoteConfigProvider.h"
#include "kit/RemoteConfigService.h"
#include "services/KorvAndroid.h"
#include "services/Utils.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"

namespace kit_test {
namespace {

using testing_support::GameHarness;
using VantorSDK::AdConfig;
using VantorSDK::AdSdk;

// Boots the whole game in a harness and watches how the kit starts beside it. Tests that want the
// Android paths create the server first, then AsAndroid, then the harness, so that the game is
// built with the platform and address already set.
class KitStartTest : public ::testing::Test {
  protected:
    // The log checks look for lines below error level, which the filter would otherwise hold back.
    // TearDown puts the error filter back because the setting is static and outlasts the test.
    void SetUp() override { UILoadingScene::logFilter = engine::LogLevel::Debug; }
    void TearDown() override { UILoadingScene::logFilter = engine::LogLevel::Error; }

    static GameHarness::Options Game() {
        GameHarness::Options options;
        options.registerScenes = RegisterGameScenes;
        options.firstScene = "LoadingScene";
        return options;
    }
    // Steps with a short pause for real sockets until done() holds (about ten seconds at most).
    template <class Done>
    static bool Await(GameHarness& h, Done done) {
        // The pause gives real sockets time that stepped frames alone would not: 10000 frames of
        // at least 1 ms make the ten seconds. The condition is tested once more after the last
        // step.
        for (int frame = 0; frame < 10000; ++frame) {
            if (done()) return true;
            h.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static GameControl& game() { return *GameControl::gameControl; }
    // Runs until the deal in progress is laid out and the table is idle; the frames it took.
    static int Settle(GameHarness& h) {
        // The count stops at the first idle frame; the 30 steps after it are not included. A table
        // that never comes to rest ends at 3000 frames and fails the expectation.
        int frames = 0;
        while (!testing_support::GameIdle() && frames < 3000) {
            h.Step();
            ++frames;
        }
        EXPECT_TRUE(testing_support::GameIdle());
        h.Step(30);
        return frames;
    }
    // The order is fixed as stock, drawn cards, sites, then columns, so two results can be
    // compared element by element.
    static std::vector<std::string> PileTexts() {
        std::vector<std::string> texts{game().cardDeck->ToJsonString(), game().cardDraw->ToJsonString()};
        for (CardSite* site : game().cardSiteList) texts.push_back(site->ToJsonString());
        for (CardAnchor* column : game().cardAnchorList) texts.push_back(column->ToJsonString());
        return texts;
    }
    // Deals, turns a card from the stock and returns the table with the frames each step took.
    static std::vector<std::string> DealAndPlay(GameHarness& h) {
        // The frame counts become part of the result, so a run that ends with the same cards but
        // stalls for a few frames still differs from the desktop run. The first Settle covers
        // loading and the deal, the second the turned card.
        std::vector<std::string> table{"deal in " + std::to_string(Settle(h)) + " frames"};
        game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
        table.push_back("turn in " + std::to_string(Settle(h)) + " frames");
        for (const std::string& pile : PileTexts()) table.push_back(pile);
        return table;
    }
};

TEST_F(KitStartTest, OnTheDesktopTheKitStartsWithoutAConfigurationAndAsksNothing) {
    // The server address is set without AsAndroid, so the platform stays the desktop. Zero
    // requests at the end then show that the platform, not a missing address, keeps the kit from
    // asking.
    TestServer server(kitserver::Options{KIT_SAMPLE_DIR});
    VantorGame::Utils::SetKitServer(server.address());
    GameHarness h(Game());
    Settle(h);
    const AdSdk* sdk = AdSdk::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_TRUE(sdk->isAdInited);
    EXPECT_FALSE(sdk->adConfig);
    const engine::GameObject* root = sdk->canvasGo.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "UI");
    EXPECT_EQ(h.engine().scenes().persistentScene().FindRoot("UI"), root) << "kept across scene loads";
    EXPECT_TRUE(h.LogContains("[VantorSDK]:VantorSDK configObject:0...0"));
    EXPECT_FALSE(h.LogContains("AdSdk begin init config"));
    EXPECT_EQ(server.TotalRequests(), 0);
    // No AsAndroid object is there to reset the address, so it is cleared by hand for the tests
    // that follow.
    VantorGame::Utils::SetKitServer({});
}

TEST_F(KitStartTest, AsAndroidTheGameReadsTheSampleConfigurationAndPostsIt) {
    TestServer server(kitserver::Options{KIT_SAMPLE_DIR});
    AsAndroid android(server.address());
    GameHarness h(Game());
    std::vector<AdConfig*> posted;
    auto record = [&posted](AdConfig* config) { posted.push_back(config); };
    // Added before the steps below so that the post is recorded when it comes.
    VantorSDK::PubSub::AddListener<AdConfig*>(AdConfig::AD_CONFIG_INITED, {&posted, record});
    ASSERT_TRUE(Await(h, [&] { return !posted.empty(); }));
    AdSdk& sdk = *AdSdk::Instance();
    // Comparing whole vectors checks two things at once: one post so far, and the pointer being
    // the configuration that the AdSdk owns.
    ASSERT_EQ(posted, (std::vector<AdConfig*>{sdk.adConfig.get()}));
    EXPECT_EQ(sdk.adConfig->providers, (std::vector<std::string>{"admob", "admob2", "own"}));
    EXPECT_TRUE(sdk.adConfig->showBanner && sdk.adConfig->showInterstitial &&
                sdk.adConfig->showRewardedVideo);
    EXPECT_EQ(sdk.adConfig->showInterval, 2);
    EXPECT_EQ(sdk.GetRatePopTimes(), 3);
    EXPECT_EQ(sdk.adConfig->GetOwnOpts().front().second, server.address() + "/selfad/config.json")
        << "the sample names the server it is served from";
    EXPECT_TRUE(
        h.LogContains("[VantorSDK]:AdConfig ready: isInit = True, providers = admob,admob2,own; posting "
                      "ad_config_inited"));
    EXPECT_EQ(server.RequestCount(ConfigPath()), 1);
    // The installed packages come from a request of their own and may arrive after the
    // configuration, so they get a separate wait before their count is checked.
    ASSERT_TRUE(Await(h, [] { return !KorvAndroid::Instance()->getInstalledPackages().empty(); }));
    EXPECT_EQ(server.RequestCount(KorvAndroid::kInstalledPackagesPath), 1);
    EXPECT_EQ(server.RequestCount(FallbackPath()), 0) << "the service's configuration is complete";
}

TEST_F(KitStartTest, WhateverTheServerDoesTheGameDealsAndPlaysAsOnTheDesktop) {
    // The desktop run is the reference for every case. Its harness ends with the inner scope,
    // before another game is created.
    std::vector<std::string> desktop;
    {
        GameHarness h(Game());
        desktop = DealAndPlay(h);
    }
    struct Case {
        const char* what;
        kitserver::Options options;
        bool closed = false;
    };
    kitserver::Options slow{KIT_SAMPLE_DIR}, failing{KIT_SAMPLE_DIR}, garbage{KIT_SAMPLE_DIR},
        dropping{KIT_SAMPLE_DIR};
    // Thirty seconds is meant to outlast the play, which the fetching() check after it confirms.
    slow.slowSeconds = 30;
    failing.failFirst = 1000;
    garbage.garbage = true;
    dropping.drop = true;
    const std::vector<Case> cases = {
        {"the server stopped", {KIT_SAMPLE_DIR}, true},
        {"a 30 s answer", slow},
        {"500", failing},
        {"garbage", garbage},
        {"connections dropped", dropping},
        {"a working server", {KIT_SAMPLE_DIR}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Locals are destroyed in reverse, so the game goes first, then the Android settings, and
        // the server last. The closed case builds a server too but hands the game an address where
        // nothing listens.
        TestServer server(c.options);
        AsAndroid android(c.closed ? ClosedAddress() : server.address());
        GameHarness h(Game());
        // Equality covers the cards in all piles as well as the frames taken, so neither the deal
        // nor its timing may depend on the server.
        EXPECT_EQ(DealAndPlay(h), desktop);
        if (c.options.slowSeconds > 0) {
            // A fetch still in flight proves that the game did not wait for it; without this
            // check, a quick answer would let the case pass without testing anything.
            EXPECT_TRUE(VantorSDK::RemoteConfigService::Instance()->fetching())
                << "dealt before the answer came";
        }
    }
}

TEST_F(KitStartTest, TheSampleConfigurationHoldsEveryKeyOnceAndItsFallbackFileTheSameValues) {
    const std::string folder = std::string(KIT_SAMPLE_DIR) + "/remote-config/";
    const nlohmann::json json =
        engine::ParseJson(ReadFile(folder + VantorSDK::Config::APPLICATION_ID + ".json"));
    std::ifstream csvFile(folder + VantorSDK::Config::APPLICATION_ID + ".csv");
    ASSERT_TRUE(json.is_object());
    const auto rows = VantorSDK::CsvParser::LoadObjects<VantorSDK::RemoteConfigObject>(csvFile, true);
    // Stops the test on a failed read, since the loop dereferences the optional.
    ASSERT_TRUE(rows);
    std::set<std::string> keys;
    for (const auto& row : *rows) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(keys.insert(row.key).second) << "a key given twice";
        // Has to stop the test when the key is absent: json is const, and its operator[] may only
        // be used with a key that exists.
        ASSERT_TRUE(json.contains(row.key));
        EXPECT_EQ(json[row.key], row.value);
    }
    // Together with the loop this makes the key sets equal: the file's keys are unique and each is
    // in the JSON, so equal counts leave no JSON key without a row.
    EXPECT_EQ(keys.size(), json.size());
    // These keys must be present, but further ones would not fail the test. The set was filled
    // from the fallback file, and the checks above tie it to the JSON.
    for (const char* key :
         {"ad_provider",     "ad_provider_abid", "bidding_opts", "ad_opts",        "full_opts_extra",
          "banner_opts",     "banner_opts_abid", "full_opts",    "full_opts_abid", "video_opts",
          "video_opts_abid", "admob_ids",        "admob2_ids",   "admobbid_ids",   "own_opts",
          "app_opts",        "in_game_opts",     "ip_filter",    "notification",   "fb_share",
          "own_n_opts",      "ad_build"})
        EXPECT_TRUE(keys.count(key)) << key;
    // The value of app_opts is itself a list of options in one string, so it is parsed before its
    // options are looked up one by one.
    const VantorSDK::Params app = VantorSDK::AdConfig::ParserParams(json["app_opts"].get<std::string>());
    for (const char* option : {"switch_menu", "ad_after_rate", "contact_email", "rate_pop", "force_redirect",
                               "redirect_url", "skip_ad", "ad_loading", "show_cmp"})
        EXPECT_TRUE(VantorSDK::AdConfig::FirstOption(app, option)) << option;
}

}  // namespace
}  // namespace kit_test
