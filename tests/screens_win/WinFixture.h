#pragma once
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "GameHarness.h"
#include "GameIdle.h"
#include "data/DataStatistics.h"
#include "data/Stats.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/ui/Button.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/UIControl.h"
#include "screens/UIGameWin.h"
#include "screens/UIGiftGet.h"
#include "screens/UIGiftProgress.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"

namespace win_testing {

inline testing_support::GameHarness::Options GameOptions() {
    testing_support::GameHarness::Options options;
    options.registerScenes = RegisterGameScenes;
    options.firstScene = "LoadingScene";
    return options;
}

// The game booted on a fresh data directory, with its first deal laid out.
class WinTest : public ::testing::Test {
  protected:
    void SetUp() override { Settle(); }

    GameControl& game() { return *GameControl::gameControl; }
    UIGameWin& win() { return *UIControl::uiControl->uiGameWin; }
    UIGiftProgress& gift() { return *win().uiProgress; }
    UIGiftGet& reward() { return *gift().uiGift; }

    void Settle() {
        ASSERT_TRUE(h.RunUntil(testing_support::GameIdle, 3000));
        h.Step(30);
    }

    // Every card on its foundation but the king of clubs, which lies face up in the first
    // column; the running figures are the given ones.
    void LayOutLastMove(int score, int moves, int seconds) {
        std::vector<CardSlot*> piles{game().cardDeck, game().cardDraw};
        piles.insert(piles.end(), game().cardSiteList.begin(), game().cardSiteList.end());
        piles.insert(piles.end(), game().cardAnchorList.begin(), game().cardAnchorList.end());
        for (CardSlot* pile : piles) pile->Clear();
        for (int suit = 0; suit < 4; ++suit) {
            std::vector<CardBase*> run;
            for (int rank = 1; rank <= 13; ++rank) {
                Card(suit, rank)->Flip(true, false);
                run.push_back(Card(suit, rank));
            }
            if (suit == 3) run.pop_back();
            game().cardSiteList[size_t(suit)]->AddCards(run, -1);
        }
        game().cardAnchorList[0]->AddCards({King()}, -1);
        for (CardSlot* pile : piles) pile->SetRefresh();
        Stats::Instance()->FromJsonString("{\"score\":" + std::to_string(score) +
                                          ",\"moves\":" + std::to_string(moves) +
                                          ",\"timeElapse\":" + std::to_string(seconds) + "}");
        h.Step(2);
    }

    // Wins by tapping the last king: the win screen opens and records the game.
    void WinByTap(int score = 500, int moves = 80, int seconds = 200) {
        LayOutLastMove(score, moves, seconds);
        h.Tap(King()->GetPosition().xy());
        ASSERT_TRUE(h.RunUntil([this] { return game().isWin; }, 120));
        ASSERT_TRUE(win().IsShow());
    }

    // Leaves the win screen through its new-game button and waits for the next deal.
    void NewGame() {
        h.Tap(win().uiNewGameBtn->gameObject().transform().position().xy());
        ASSERT_FALSE(win().IsShow());
        ASSERT_TRUE(h.RunUntil([this] { return !game().isWin; }, 600));
        Settle();
    }

    // Runs until the win screen offers its buttons (the gift bar has filled).
    void RunUntilButtons() {
        ASSERT_TRUE(h.RunUntil([this] { return win().uiBtnParent->activeSelf(); }, 600));
    }

    int TimesPlayed(const std::string& sound) {
        int times = 0;
        for (const auto& record : h.platform().headlessAudio().played())
            if (record.path.ends_with("/" + sound + ".wav")) ++times;
        return times;
    }

    CardBase* Card(int suit, int rank) { return game().deck[size_t(suit * 13 + rank - 1)]; }
    CardBase* King() { return Card(3, 13); }

    testing_support::GameHarness h{GameOptions()};
};

// Records the broadcasts of one messenger event while it lives.
template <class... A>
class Heard {
  public:
    explicit Heard(std::string event) : event_(std::move(event)) {
        id_ = engine::Messenger::AddListener<A...>(event_, [this](A... args) { calls.push_back({args...}); });
    }
    ~Heard() { engine::Messenger::RemoveListener(event_, id_); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    std::vector<std::tuple<A...>> calls;

  private:
    std::string event_;
    engine::ListenerId id_ = 0;
};

}  // namespace win_testing
