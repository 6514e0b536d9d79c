/*
 * Works out, on a headless copy of the deal in the live window, which taps and which drag will
 * succeed there. The deal is polled from the live program's store, written into the headless game
 * as its restart snapshot and laid out by a restart. Stock taps then go on until a card fits
 * another column; that drag is played, checked and undone, and the saved state is read after the
 * game quits.
 */
#include "TablePlan.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "GameHarness.h"
#include "GameIdle.h"
#include "SavedGame.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/TweenManager.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/MoveHistory.h"

namespace fs = std::filesystem;
using testing_support::GameHarness;

namespace {

constexpr const char* kSnapshotDeckKey = "CardDeck";  // the stock of the restart snapshot
constexpr double kDealWaitSeconds = 60;
// A point on a card's visible strip, just below its top edge, from its centre.
constexpr float kGripBelowTop = 12;

// Needs a running game scene; PlanTable first calls it after Settle has succeeded.
GameControl& Game() {
    return *GameControl::gameControl;
}

// An idle game is not enough: a card may still be in another state or have a tween running, and
// its position would then be read mid-flight.
bool Settled() {
    const GameControl* game = GameControl::gameControl;
    if (!testing_support::GameIdle()) return false;
    for (const CardBase* c : game->deck)
        if (c->state != CardBase::State::ide || engine::TweenManager::IsTweening(c->gameObject()))
            return false;
    return true;
}

// Steps on a little after the table first comes to rest; false means it did not rest within the
// limit.
bool Settle(GameHarness& h) {
    if (!h.RunUntil(Settled, 3000)) return false;
    h.Step(30);
    return true;
}

// Rounds to the nearest pixel, where a plain cast would cut toward zero.
engine::Vector2Int Pixels(engine::Vector2 world) {
    engine::Vector2 p = engine::Screen::WorldToScreen(world);
    return {int(std::lround(p.x)), int(std::lround(p.y))};
}

// For a card 140 high this is 70 - 12 = 58 above the centre.
engine::Vector2 GripOffset(const CardBase& card) {
    return {0, float(card.height()) / 2 - kGripBelowTop};
}

// The restart snapshot of the live program: stock then columns, once all of it is stored.
bool WaitForDeal(const std::string& liveDataDir, const PileTypes& piles, std::vector<std::string>& snapshot) {
    // The order matters: the stock's text is at index 0 and column i at i + 1, as PlanTable
    // expects when it writes them back.
    std::vector<std::string> keys{kSnapshotDeckKey};
    keys.insert(keys.end(), piles.columns.begin(), piles.columns.end());
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kDealWaitSeconds);
    while (std::chrono::steady_clock::now() < until) {
        if (fs::exists(fs::path(liveDataDir) / "prefs.db")) {
            snapshot = ReadStoredStrings(liveDataDir, keys);
            // A missing key reads as an empty string, so a store caught before the whole deal is
            // written leads to another try.
            if (std::none_of(snapshot.begin(), snapshot.end(),
                             [](const std::string& s) { return s.empty(); }))
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

struct Drag {
    CardBase* card = nullptr;
    CardAnchor* to = nullptr;
};

// The waste's top card, else the first face-up card of a column, that another column takes.
Drag FindDrag() {
    GameControl& game = Game();
    std::vector<std::pair<CardBase*, const CardSlot*>> candidates;
    if (CardBase* top = game.cardDraw->GetTopCard()) candidates.emplace_back(top, game.cardDraw);
    for (CardAnchor* column : game.cardAnchorList)
        for (CardBase* card : column->cardStack)
            if (card->flip) {
                // Stops at the first face-up card of the column, the one that would carry its
                // whole run along.
                candidates.emplace_back(card, column);
                break;
            }
    // The first match wins, so the order of the candidates decides the plan, and a card's own
    // column is skipped as a target.
    for (auto [card, source] : candidates)
        for (CardAnchor* column : game.cardAnchorList)
            if (column != source && column->CanDropCard(*card)) return {card, column};
    return {};
}

}  // namespace

bool PlanTable(const std::string& liveDataDir, engine::Vector2Int window, TablePlan& plan,
               std::string& error) {
    const PileTypes piles = ReadPileTypes();
    if (piles.columns.empty()) {
        error = "the headless game did not start";
        return false;
    }
    std::vector<std::string> snapshot;
    if (!WaitForDeal(liveDataDir, piles, snapshot)) {
        error = "the program stored no deal within " + std::to_string(int(kDealWaitSeconds)) + " s";
        return false;
    }

    GameHarness::Options options;
    options.registerScenes = RegisterGameScenes;
    options.firstScene = "LoadingScene";
    // The headless window has the live window's size, so that the pixels worked out here fit the
    // real one.
    options.window = window;
    GameHarness h(options);
    if (!Settle(h)) {
        error = "the headless game did not deal";
        return false;
    }
    // The window's deal becomes this game's restart snapshot; a restart lays it out.
    engine::PlayerPrefs::SetString(kSnapshotDeckKey, snapshot[0]);
    for (size_t i = 0; i < piles.columns.size(); ++i)
        engine::PlayerPrefs::SetString(piles.columns[i], snapshot[i + 1]);
    engine::PlayerPrefs::Save();
    h.PressKey(engine::Key::R, true);
    // Comparing the stock's text shows that the restart used the written snapshot and not a deal
    // of its own.
    if (!Settle(h) || Game().cardDeck->ToJsonString() != snapshot[0]) {
        error = "the headless game did not lay out the window's deal";
        return false;
    }

    plan.stock = Pixels(Game().cardDeck->GetPosition().xy());
    const int stockCards = Game().cardDeck->Count();
    Drag drag;
    // The search follows a tap, so a stock with cards is tapped at least once even if a column
    // move was there already. The limit is the number of cards in the stock; the count grows from
    // the plan's own value, so the plan must come in with zero taps.
    while (!drag.card && plan.stockTaps < stockCards) {
        h.Tap(Game().cardDeck->GetPosition().xy());
        ++plan.stockTaps;
        Settle(h);
        drag = FindDrag();
    }
    if (!drag.card) {
        error = "no card of this deal fits another column; choose another seed";
        return false;
    }
    // Both ends use the same grip offset, so the card's centre lands on the column's next free
    // place.
    const engine::Vector2 from = drag.card->GetPosition().xy() + GripOffset(*drag.card);
    const engine::Vector2 to = drag.to->GetEmptyPosition(1)[0].xy() + GripOffset(*drag.card);
    plan.dragFrom = Pixels(from);
    plan.dragTo = Pixels(to);
    const size_t movesBefore = MoveHistory::Instance()->moveList.size();
    h.Drag(from, to);
    Settle(h);
    // Exactly one new move must be recorded, and the dragged card must end up on top, which holds
    // for a card moved without others on it.
    if (MoveHistory::Instance()->moveList.size() != movesBefore + 1 || drag.to->GetTopCard() != drag.card) {
        error = "the planned drag did not move the card on the headless game";
        return false;
    }
    h.PressKey(engine::Key::Z, true);
    Settle(h);
    // The folder's name is taken before quitting and the store is read afterwards, so the text
    // shows what remains after the close.
    const std::string dataDir = h.dataDir();
    h.Quit();
    plan.savedGame = ReadSavedGame(dataDir, piles);
    return true;
}
