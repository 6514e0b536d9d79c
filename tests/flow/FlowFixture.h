#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "GameIdle.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/UILoadingScene.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"

namespace flow_testing {

// Keeps every log line from the loading screen on, so tests can read them.
struct FullLog {
    FullLog() { UILoadingScene::logFilter = engine::LogLevel::Debug; }
};

inline testing_support::GameHarness::Options GameOptions() {
    testing_support::GameHarness::Options options;
    options.registerScenes = RegisterGameScenes;
    options.firstScene = "LoadingScene";
    return options;
}

// The game booted from its loading screen on a fresh data directory.
class FlowTest : public ::testing::Test, private FullLog {
  protected:
    GameControl& game() { return *GameControl::gameControl; }
    bool Booted() { return GameControl::gameControl != nullptr; }
    // Runs through the loading screen and the controller's first frame.
    void Launch() {
        ASSERT_TRUE(h.RunUntil([this] { return Booted(); }));
        h.Step(2);
    }
    // Runs until the deal in progress is laid out and the table is idle.
    void Settle() {
        ASSERT_TRUE(h.RunUntil([this] { return Booted() && testing_support::GameIdle(); }, 3000));
        h.Step(30);
    }
    // The table's piles as text, stock, waste, foundations, columns.
    std::vector<std::string> PileTexts() {
        std::vector<std::string> texts{game().cardDeck->ToJsonString(), game().cardDraw->ToJsonString()};
        for (CardSite* site : game().cardSiteList) texts.push_back(site->ToJsonString());
        for (CardAnchor* column : game().cardAnchorList) texts.push_back(column->ToJsonString());
        return texts;
    }
    std::vector<CardSlot*> Piles() {
        std::vector<CardSlot*> piles{game().cardDeck, game().cardDraw};
        piles.insert(piles.end(), game().cardSiteList.begin(), game().cardSiteList.end());
        piles.insert(piles.end(), game().cardAnchorList.begin(), game().cardAnchorList.end());
        return piles;
    }
    // Empties the table and puts the given cards, face up, onto the piles (suit, rank pairs).
    // Empties every pile and parks the cards below the table, where no tap finds them.
    void Clear() {
        for (CardSlot* pile : Piles()) pile->Clear();
        for (CardBase* card : game().deck) {
            card->SetPosition({0, -2000, 0});
            card->SetSlot(nullptr);
        }
    }
    CardBase* Card(int suit, int rank) { return game().deck[size_t(suit * 13 + rank - 1)]; }

    testing_support::GameHarness h{GameOptions()};
};

}  // namespace flow_testing
