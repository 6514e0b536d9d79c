#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "FakeAd.h"
#include "GameHarness.h"
#include "GameIdle.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/UIControl.h"
#include "flow/UILoadingScene.h"
#include "kit/AdConfig.h"
#include "kit/AdSdk.h"
#include "kit/RemoteConfigProvider.h"

namespace kit_game_testing {

// A remote configuration that answers from a table.
class TableConfig : public VantorSDK::RemoteConfigProvider {
  public:
    explicit TableConfig(std::map<std::string, std::string> values) : values_(std::move(values)) {
        ready = true;
    }
    std::string GetValue(const std::string& key) override {
        auto found = values_.find(key);
        return found == values_.end() ? std::string() : found->second;
    }

  private:
    std::map<std::string, std::string> values_;
};

// Keeps every log line from the loading screen on while it lives.
struct FullLog {
    FullLog() { UILoadingScene::logFilter = engine::LogLevel::Debug; }
    ~FullLog() { UILoadingScene::logFilter = engine::LogLevel::Error; }
};

// The game booted from its loading screen on a fresh data directory, with every log line kept.
class KitGameTest : public ::testing::Test, private FullLog {
  protected:
    static testing_support::GameHarness::Options Game() {
        testing_support::GameHarness::Options options;
        options.registerScenes = RegisterGameScenes;
        options.firstScene = "LoadingScene";
        return options;
    }
    GameControl& game() { return *GameControl::gameControl; }
    UIControl& ui() { return *UIControl::uiControl; }
    VantorSDK::AdSdk& ads() { return *VantorSDK::AdSdk::Instance(); }
    // Runs until the deal in progress is laid out and the table is idle.
    void Settle() {
        ASSERT_TRUE(h.RunUntil([] { return GameControl::gameControl && testing_support::GameIdle(); }, 3000));
        h.Step(30);
    }
    // Gives AdSdk a ready configuration read from the table, as the remote fetch and the consent
    // step would.
    void UseConfig(std::map<std::string, std::string> values) {
        auto config = std::make_unique<VantorSDK::AdConfig>();
        config->remoteConfig = std::make_unique<TableConfig>(std::move(values));
        config->ParseProvider();
        config->ParseAdOpts();
        config->cmpReady = true;
        ads().adConfig = std::move(config);
    }
    // An ad source with its weights at 1 that reports to AdSdk, appended to its sources.
    testing_support::FakeAd& AddSource(const std::string& name = "fake") {
        auto owned = std::make_unique<testing_support::FakeAd>(name);
        testing_support::FakeAd& source = *owned;
        source.priorityBanner = source.priorityInterstitial = source.priorityVideo = 1;
        source.eventCallback = [](VantorSDK::AdBase* ad, VantorSDK::AdEvent e) {
            VantorSDK::AdSdk::Instance()->OnAdEvent(ad, e);
        };
        ads().SetAdList(std::move(owned));
        return source;
    }

    testing_support::GameHarness h{Game()};
};

}  // namespace kit_game_testing
