/*
 * Boots the whole game, lays out chosen tables and uses the magic wand on them. A wand lifts one
 * card from a column or the stock onto a foundation, spends one from the wand store and records
 * one move; undo must then restore the piles exactly. The later tests cover the dialog for
 * fetching more wands, with no fetches left and with no video ready. Checks wait until the wand is
 * enabled again, since its effect runs over many frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "GameIdle.h"
#include "data/DataMagicWand.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/UIControl.h"
#include "screens/UIAlert.h"
#include "screens/UIFetchMagicWand.h"
#include "screens/UIMagicWand.h"
#include "services/GAEvent.h"
#include "services/Utils.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveHistory.h"

namespace {

// The values are the suit part of a deck index, so their order must match the deck's.
constexpr int D = 0, H = 1, S = 2, C = 3;  // suits

// One card of a test layout; ranks run from 1 for the ace to 13 for the king.
struct Placed {
    int suit;
    int rank;
    bool faceUp;
};

class MagicWand : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_support::GameHarness::Options options;
        options.registerScenes = RegisterGameScenes;
        options.firstScene = "LoadingScene";
        h = std::make_unique<testing_support::GameHarness>(options);
        // The control objects appear some frames after the boot, and the wand lookup below
        // dereferences them, so this wait comes first. The second wait is for the first deal and
        // for the wand to become usable.
        ASSERT_TRUE(h->RunUntil([] { return GameControl::gameControl && UIControl::uiControl; }));
        wand_ = UIControl::uiControl->uiRoot->GetComponentInChildren<UIMagicWand>(true);
        ASSERT_NE(wand_, nullptr);
        ASSERT_TRUE(h->RunUntil([this] { return Ready() && wand_->enabled; }, 3000));
        h->Step(30);
    }
    GameControl& game() { return *GameControl::gameControl; }
    UIControl& ui() { return *UIControl::uiControl; }
    UIMagicWand& wand() { return *wand_; }
    bool Ready() { return testing_support::GameIdle(); }
    // The deck holds 13 cards for each suit in turn: the ace of spades is 2 * 13 + 1 - 1 = 26, the
    // king of clubs 51.
    CardBase* Card(int suit, int rank) { return game().deck[size_t(suit * 13 + rank - 1)]; }
    CardSlot* Column(int i) { return game().cardAnchorList[size_t(i)]; }
    CardSlot* Site(int i) { return game().cardSiteList[size_t(i)]; }

    // Empties the table, puts the given cards on the given piles in order, and every other card
    // into the stock in deck order.
    void LayOut(const std::vector<std::pair<CardSlot*, std::vector<Placed>>>& piles) {
        // All piles are emptied before any card is placed, so no card can end up in two piles.
        for (CardSlot* pile : Piles()) pile->Clear();
        std::vector<bool> used(52, false);
        for (const auto& [pile, cards] : piles)
            for (const Placed& p : cards) {
                CardBase* card = Card(p.suit, p.rank);
                // Turned without animation, so the card already has its final side when the pile
                // receives it.
                card->Flip(p.faceUp, false);
                pile->AddCards({card}, -1);
                used[size_t(p.suit * 13 + p.rank - 1)] = true;
            }
        // Keeps the table at 52 cards: whatever the layout does not name goes to the stock.
        std::vector<CardBase*> rest;
        for (size_t i = 0; i < used.size(); ++i)
            if (!used[i]) rest.push_back(game().deck[i]);
        game().cardDeck->AddCards(rest, -1);
        for (CardSlot* pile : Piles()) pile->SetRefresh();
        // Leaves the wand's own move as the only entry, which lets the tests expect a count of 1.
        MoveHistory::Instance()->Clear();
        h->Step(2);
    }
    // Stock, draw pile, foundations, columns. This order is not the numbering used in a recorded
    // move, where foundations start at 0, the stock is 6 and columns start at 7.
    std::vector<CardSlot*> Piles() {
        std::vector<CardSlot*> piles{game().cardDeck, game().cardDraw};
        piles.insert(piles.end(), game().cardSiteList.begin(), game().cardSiteList.end());
        piles.insert(piles.end(), game().cardAnchorList.begin(), game().cardAnchorList.end());
        return piles;
    }
    std::vector<std::string> PileTexts() {
        std::vector<std::string> texts;
        for (CardSlot* pile : Piles()) texts.push_back(pile->ToJsonString());
        return texts;
    }
    // Uses a wand and runs until its effect is over.
    void UseWand() {
        // The wand is disabled while its effect plays, so its being enabled again marks the end.
        // The extra frames let the table come to rest.
        wand().UseItem();
        ASSERT_TRUE(h->RunUntil([this] { return wand().IsEnabled(); }, 600));
        h->Step(10);
    }
    engine::Vector2 At(engine::Button* button) {
        const engine::Vector3 p = button->transform().position();
        return {p.x, p.y};
    }

    std::unique_ptr<testing_support::GameHarness> h;
    UIMagicWand* wand_ = nullptr;
};

// One layout with the move the wand should record for it.
struct WandCase {
    const char* name;
    std::vector<std::pair<int, std::vector<Placed>>> columns;  // by column 0-6
    std::vector<std::pair<int, std::vector<Placed>>> sites;    // by foundation 0-3
    Placed taken;
    // Pile numbers as recorded in the move: column 3 is 3 + 7 = 10, the stock is 6.
    int from;
    int to;
    // True when the move uncovers a face-down card that has to be turned up, as undo must turn it
    // back.
    bool flip;
    // Whether the taken card itself was face up before the move.
    bool cardFlip;
    int stackIndex;  // -1: the card's index in the stock as laid out
};

TEST_F(MagicWand, CarriesTheChosenCardOntoAFoundationAndUndoPutsItBack) {
    // In the first case the ace lies under two cards, so the column's top card stays and nothing
    // is turned up. In the second, three twos could go onto their aces, yet the ace of hearts is
    // expected; it takes the first empty foundation, 3, and uncovers the three of clubs. The third
    // leaves all 52 cards in the stock.
    const std::vector<WandCase> cases{
        {"buried face-down ace",
         {{3, {{D, 2, false}, {S, 1, false}, {C, 5, false}, {H, 9, true}}}},
         {},
         {S, 1, false},
         10,
         0,
         false,
         false,
         1},
        {"top card over a face-down card",
         {{0, {{S, 2, true}}}, {1, {{C, 3, false}, {H, 1, true}}}, {2, {{C, 2, true}}}, {4, {{D, 2, true}}}},
         {{0, {{S, 1, true}}}, {1, {{C, 1, true}}}, {2, {{D, 1, true}}}},
         {H, 1, true},
         8,
         3,
         true,
         true,
         1},
        {"face-down card inside the stock", {}, {}, {S, 1, false}, 6, 0, false, false, -1},
    };
    for (const WandCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<CardSlot*, std::vector<Placed>>> piles;
        for (const auto& [i, cards] : c.sites) piles.push_back({Site(i), cards});
        for (const auto& [i, cards] : c.columns) piles.push_back({Column(i), cards});
        LayOut(piles);
        CardBase* card = Card(c.taken.suit, c.taken.rank);
        const std::vector<CardBase*>& stock = game().cardDeck->cardStack;
        // Has to be worked out before the wand is used: stock refers to the live pile, and the
        // card leaves it.
        const int stackIndex = c.stackIndex >= 0
                                   ? c.stackIndex
                                   : int(std::find(stock.begin(), stock.end(), card) - stock.begin());
        // Text of all the piles, including card order and sides, for the comparison after undo.
        const std::vector<std::string> before = PileTexts();
        const int wands = DataMagicWand::Instance()->GetCount();

        UseWand();
        EXPECT_EQ(DataMagicWand::Instance()->GetCount(), wands - 1);
        EXPECT_EQ(Site(c.to)->GetTopCard(), card);
        EXPECT_TRUE(card->flip);
        ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
        const Move move = MoveHistory::Instance()->Get().back();
        EXPECT_EQ(move.from, c.from);
        EXPECT_EQ(move.to, c.to);
        EXPECT_EQ(move.count, 1);
        EXPECT_EQ(move.flip, c.flip);
        EXPECT_EQ(move.cardFlip, c.cardFlip);
        EXPECT_EQ(move.stackIndex, stackIndex);
        EXPECT_FALSE(move.reverse);
        if (c.flip) {
            // Turns the recorded pile number back into a column: 8 - 7 = 1.
            EXPECT_TRUE(Column(c.from - 7)->GetTopCard()->flip);
        }

        game().UndoMove();
        // Gives the card time to travel back before the piles are read.
        h->RunSeconds(1);
        EXPECT_EQ(PileTexts(), before);
    }
}

TEST_F(MagicWand, TwoQuickTapsUseOneWand) {
    LayOut({{Column(3), {{D, 2, false}, {S, 1, false}, {H, 9, true}}}});
    const int wands = DataMagicWand::Instance()->GetCount();
    wand().UseItem();
    h->Step(3);
    // Three frames after the first use the effect is still running, so this call must neither
    // spend a wand nor move a card.
    wand().UseItem();
    ASSERT_TRUE(h->RunUntil([this] { return wand().IsEnabled(); }, 600));
    h->Step(10);
    EXPECT_EQ(DataMagicWand::Instance()->GetCount(), wands - 1);
    EXPECT_EQ(MoveHistory::Instance()->Count(), 1);
    EXPECT_EQ(Site(0)->Count(), 1);
}

TEST_F(MagicWand, WithNoFetchLeftTodayTheDialogSaysSoAndWatchDoesNothing) {
    DataMagicWand& store = *DataMagicWand::Instance();
    // Uses up the day's fetches, with the last one a minute ago, to bring the dialog into its
    // disabled state.
    store.dataSave.fetchTimesToday = DataMagicWand::MAX_TIMES;
    store.dataSave.lastFetchTime = VantorGame::Utils::GetUnixTime() - 60;
    const int wands = store.GetCount();
    UIFetchMagicWand& fetch = *ui().uiFetchMagicWand;
    fetch.Show(false);
    h->Step(2);
    EXPECT_EQ(fetch.uiTimes->text(), VantorGame::Utils::GetLocalizationValue("Get more tomorrow"));
    EXPECT_FALSE(fetch.uiEnabled->activeSelf());
    EXPECT_TRUE(fetch.uiDisabled->activeSelf());

    // Taps where the watch button sits although the dialog is disabled; the dialog, the alert and
    // the wand count must all stay as they were.
    h->Tap(At(fetch.btnWatch));
    h->Step(10);
    EXPECT_TRUE(fetch.IsShow());
    EXPECT_FALSE(ui().uiAlert->IsShow());
    EXPECT_EQ(store.GetCount(), wands);
}

TEST_F(MagicWand, WithoutAVideoTheAlertReplacesTheFetchDialog) {
    const int wands = DataMagicWand::Instance()->GetCount();
    UIFetchMagicWand& fetch = *ui().uiFetchMagicWand;
    fetch.Show(false);
    h->Step(2);
    // Fresh data leaves all ten fetches, and the number is put into the localized text.
    EXPECT_TRUE(fetch.uiEnabled->activeSelf());
    EXPECT_EQ(fetch.uiTimes->text(),
              FormatPositional(VantorGame::Utils::GetLocalizationValue("times left today"), "10"));

    h->Tap(At(fetch.btnWatch));
    h->Step(30);
    // The alert takes the dialog's place instead of lying over it, and a failed watch grants no
    // wand.
    EXPECT_FALSE(fetch.IsShow());
    ASSERT_TRUE(ui().uiAlert->IsShow());
    EXPECT_EQ(ui().uiAlert->title->text(),
              VantorGame::Utils::GetLocalizationValue("Video isn't ready yet.\nPlease try again later."));
    EXPECT_FALSE(ui().uiAlert->btnCancel->activeSelf());
    EXPECT_EQ(DataMagicWand::Instance()->GetCount(), wands);
}

}  // namespace
