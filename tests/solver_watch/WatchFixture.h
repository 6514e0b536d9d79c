#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "GameHarness.h"
#include "GameIdle.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/SolverWatcher.h"
#include "flow/TablePosition.h"
#include "flow/UILoadingScene.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/MoveHistory.h"

namespace watch_testing {

// The game booted from its loading screen, every log line kept.
class WatchFixture : public ::testing::Test {
  public:
    static testing_support::GameHarness::Options GameOptions() {
        UILoadingScene::logFilter = engine::LogLevel::Debug;
        testing_support::GameHarness::Options options;
        options.registerScenes = RegisterGameScenes;
        options.firstScene = "LoadingScene";
        return options;
    }
    GameControl& game() { return *GameControl::gameControl; }
    int Revision() { return MoveHistory::Instance()->revision(); }
    // Runs until the deal in progress lies on the table.
    void Settle() {
        ASSERT_TRUE(h.RunUntil(testing_support::GameIdle, 3000));
        h.Step(30);
    }
    std::optional<solver::Position> Read() {
        return ReadTablePosition(*game().cardDeck, *game().cardDraw, game().cardSiteList,
                                 game().cardAnchorList);
    }
    void Draw() {
        game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
        h.Step(30);
    }
    // Lets the watcher decide the position on the table and the controller read its verdict;
    // answers that verdict.
    std::optional<solver::Outcome> Judge() {
        h.Step(2);
        game().solverWatcher().WaitIdle();
        h.Step(1);
        return game().solverWatcher().VerdictOn(Revision());
    }

    testing_support::GameHarness h{GameOptions()};
};

}  // namespace watch_testing
