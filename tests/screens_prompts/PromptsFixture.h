#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "GameIdle.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/UIControl.h"
#include "flow/UILoadingScene.h"

namespace prompts_testing {

// Keeps every log line from the loading screen on, so tests can read them.
struct FullLog {
    FullLog() { UILoadingScene::logFilter = engine::LogLevel::Debug; }
};

// The game booted on a fresh data directory, with taps on named screen objects.
class PromptsTest : public ::testing::Test, private FullLog {
  protected:
    PromptsTest() : h(Options()) {}

    static testing_support::GameHarness::Options Options() {
        testing_support::GameHarness::Options options;
        options.registerScenes = RegisterGameScenes;
        options.firstScene = "LoadingScene";
        return options;
    }

    GameControl& game() { return *GameControl::gameControl; }
    UIControl& ui() { return *UIControl::uiControl; }

    // Until the first deal is laid out and the table is idle.
    void Settle() {
        ASSERT_TRUE(h.RunUntil(testing_support::GameIdle, 3000));
        h.Step(30);
    }

    // Taps the centre of the object at path under the user interface root, once the screens
    // have finished opening.
    void TapOn(const std::string& path) {
        h.RunSeconds(0.4);
        engine::GameObject* target = ui().gameObject().Find(path);
        ASSERT_NE(target, nullptr) << path;
        const engine::Vector3 p = target->transform().position();
        h.Tap({p.x, p.y});
    }
    bool Shown(const std::string& path) {
        engine::GameObject* target = ui().gameObject().Find(path);
        return target && target->activeSelf();
    }

    // How often the event is broadcast from now on, in this boot of the game.
    const int& Count(const std::string& event) {
        counts_.push_back(std::make_unique<int>(0));
        int* count = counts_.back().get();
        engine::Messenger::AddListener(event, [count] { ++*count; });
        return *count;
    }

  private:
    // Before the harness, so the counters outlive every broadcast of the game.
    std::vector<std::unique_ptr<int>> counts_;

  protected:
    testing_support::GameHarness h;
};

}  // namespace prompts_testing
