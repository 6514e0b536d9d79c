/*
 * Plays the game from outside by pushing input events into the headless platform and stepping the
 * engine frame by frame. Run is the loop: after a frame it checks the table, sits out any wait,
 * clears prompts and ads, and then lets Act take one step. A step is mostly a tap or a key, whose
 * effect shows up in later frames, so decisions are made afresh from the game's visible state
 * instead of from a stored plan. EndGame closes the books on a game and resets the per-game
 * counters; NewGame or PickDaily then brings up the next one, over several calls if needed.
 */
#include "app/Bot.h"

#include <cstdio>

#include "app/TableInvariants.h"
#include "data/DataDaily.h"
#include "data/GameSetting.h"
#include "data/NtpClient.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/TweenManager.h"
#include "engine/ui/Button.h"
#include "flow/GameControl.h"
#include "flow/UIControl.h"
#include "kit/KitCover.h"
#include "kit/SelfAdInterstitial.h"
#include "kit/network/LocalAdViews.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/UIAlert.h"
#include "screens/UIAutoComplete.h"
#include "screens/UIBottom.h"
#include "screens/UIDaily.h"
#include "screens/UIDailyNotice.h"
#include "screens/UIDate.h"
#include "screens/UIGameWin.h"
#include "screens/UIGiftGet.h"
#include "screens/UIGiftProgress.h"
#include "screens/UINoWinningMoves.h"
#include "screens/UIRateBox.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace {
// At 60 frames a second 15 frames are 0.25 s, a little longer than the glide.
constexpr int kSettleFrames = 15;  // a glide takes 0.2 s
// Act turns its 60th, 120th and so on action into a trip to the background.
constexpr int kActionsPerPause = 60;
constexpr int kStuckFrames = 3600;  // a minute
// About five times the longest game seen, deal and loading screen included.
constexpr std::int64_t kFramesPerGame = 12000;
constexpr int kActionsWithoutGain = 300;
// Slot numbers as they appear in the from and to of a recorded move; TakeNewMoves tells draws and
// recycles by them.
constexpr int kWaste = 5;
constexpr int kStock = 6;
// A card's visible strip in a column: just below its top edge.
constexpr float kStripFromTop = 12;

// A rect's pivot need not be its middle, so the centre is taken from the rect and turned into
// world space; other objects are centred on their position.
engine::Vector2 Centre(const engine::GameObject& object) {
    const engine::Transform& t = object.transform();
    return t.isRect() ? t.TransformPoint(t.rect().center()) : t.position().xy();
}
}  // namespace

std::string BotReport::ToJson() const {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  R"({"games":%d,"wins":%d,"moves":%d,"frames":%lld,"violations":%d,)"
                  R"("verdicts":{"won":%d,"lost":%d,"undecided":%d},"notices":%d,"consents":%d,"ads":%d})",
                  games, wins, moves, static_cast<long long>(frames), violations, verdicts.won, verdicts.lost,
                  verdicts.undecided, notices, consents, adsWatched);
    return buf;
}

Bot::Bot(engine::Engine& engine, platform::HeadlessPlatform& platform, BotOptions options)
    : engine_(engine), platform_(platform), options_(options), pickDaily_(options.daily) {}

// With maxFrames set, that limit alone ends an overlong run and no violation is recorded for it.
BotReport Bot::Run(std::int64_t maxFrames) {
    while (report_.games < options_.games && !engine_.quitRequested() &&
           (maxFrames == 0 || report_.frames < maxFrames)) {
        // EndGame moves gameStartFrame_ forward, so the budget is per game: one begun at frame
        // 5000 is stopped at frame 17000.
        if (maxFrames == 0 && report_.frames - gameStartFrame_ >= kFramesPerGame) {
            ++report_.violations;
            std::fprintf(stderr,
                         "bot: violation at frame %lld: game %d has not ended within %lld frames; stopping\n",
                         static_cast<long long>(report_.frames), report_.games + 1,
                         static_cast<long long>(kFramesPerGame));
            break;
        }
        engine_.RunFrame();
        ++report_.frames;
        GameControl* game = GameControl::gameControl;
        // Until a GameControl exists there is no table to check, but the frames still count
        // towards the limits.
        if (!game) continue;
        bool settled = Settled(*game);
        Check(*game, settled);
        // Dealing is left out of the count, since the table is expected to move then.
        unsettledFrames_ = settled || game->gameInit ? 0 : unsettledFrames_ + 1;
        // The test is for equality, so a long unrest is reported once, at its 3600th frame, and
        // again only after the table has settled in between.
        if (unsettledFrames_ == kStuckFrames) {
            ++report_.violations;
            std::fprintf(stderr,
                         "bot: violation at frame %lld: the table has not come to rest for %d frames\n",
                         static_cast<long long>(report_.frames), kStuckFrames);
        }
        // The table was already checked above, so waiting frames are checked as well; they just
        // take no action.
        if (wait_ > 0) {
            --wait_;
            continue;
        }
        // An ad or a prompt can come at any time, a deal's interstitial too.
        if (AnswerPrompts(*game)) continue;
        // Lets the verdict on this position come in before the bot changes it. A moving table is
        // not waited on.
        if (settled) game->solverWatcher().WaitIdle();
        // A won game is acted on even if its cards are not at rest, so the win screen can be
        // handled straight away.
        if (settled || game->isWin) Act(*game);
    }
    if (GameControl* game = GameControl::gameControl) {
        report_.verdicts = game->solverWatcher().tally();
        report_.notices = game->noWinningMovesNotices();
    }
    return report_;
}

// At rest means no deal, laying or auto-play under way, and every card both idle and free of
// tweens. A tap aimed at a card still gliding could miss it.
bool Bot::Settled(const GameControl& game) const {
    if (game.gameInit || game.laying() || game.autoPlaying) return false;
    for (const CardBase* c : game.deck)
        if (c->state != CardBase::State::ide || engine::TweenManager::IsTweening(c->gameObject()))
            return false;
    return true;
}

void Bot::Check(const GameControl& game, bool settled) {
    // A broken rule counts again in each checked frame in which it still holds, so the total
    // measures duration as well as number.
    for (const std::string& broken : CheckTableInvariants(game, settled)) {
        ++report_.violations;
        std::fprintf(stderr, "bot: violation at frame %lld: %s\n", static_cast<long long>(report_.frames),
                     broken.c_str());
    }
}

// Takes the first step that applies and returns, so the order of the branches is their priority:
// settings, resuming, daily pick, win, pause, offers and notices, then play on the table.
void Bot::Act(GameControl& game) {
    if (!settingsApplied_) {
        GameSetting* settings = GameSetting::Instance();
        // When the mode differs, this call saves it and asks for a new deal; the next call finds
        // the modes equal, marks the settings applied and goes on to play.
        if (settings->cardMode != options_.draw) {
            settings->cardMode = options_.draw;
            settings->Save();
            Press(engine::Key::F2);  // the running deal was made in the other mode
            return;
        }
        settingsApplied_ = true;
    }
    // The pause was sent by the previous action, so at least one frame has run in the background
    // before the resume goes out.
    if (pauseSent_) {
        PushLife(engine::PlatformEvent::Type::Resumed);
        pauseSent_ = false;
        wait_ = 1;
        return;
    }
    const UIGameWin* win = game.uiControl ? game.uiControl->uiGameWin : nullptr;
    // While the win screen is up the pick has to wait; the win branch below closes that screen
    // first.
    if (pickDaily_ && !(win && win->IsShow())) {
        PickDaily(game);
        return;
    }
    // isWin stays true over many calls. The first one counts the win, and later ones just repeat
    // the request for a new game.
    if (game.isWin) {
        if (winCounted_)
            NewGame();  // the last request did not take
        else
            EndGame(true);
        return;
    }
    // Reached when the game on the table is not won, which makes the next win countable again.
    winCounted_ = false;
    if (++actions_ % kActionsPerPause == 0) {
        PushLife(engine::PlatformEvent::Type::Paused);  // saves the game
        pauseSent_ = true;
        return;
    }
    if (game.uiAutoComplete && game.uiAutoComplete->gameObject().activeInHierarchy()) {
        if (auto* button = game.uiAutoComplete->gameObject().GetComponentInChildren<engine::Button>()) {
            Tap(Centre(button->gameObject()));
            return;
        }
    }
    if (game.uiNoWinningMoves && game.uiNoWinningMoves->IsShow()) {
        EndGame(false);  // the solver has proved the game lost
        return;
    }
    int progressed = TakeNewMoves();
    if (progressed > 0) stockTapsWithoutProgress_ = 0;
    // Cards home and cards turned up only grow in the bot's play; when they stop growing the
    // game is lost to this bot even if cards still shuttle between columns.
    int gain = Gain(game);
    // The action that sees a new best already counts as 1 below, so without further gain the game
    // is given up 300 actions later.
    if (gain > bestGain_) {
        bestGain_ = gain;
        actionsSinceGain_ = 0;
    }
    if (++actionsSinceGain_ > kActionsWithoutGain) {
        EndGame(false);
        return;
    }
    // A tap on a card that recorded no move is not tried again before the next draw.
    bool tryCards = !lastTapWasCard_ || stockTapsWithoutProgress_ == 0;
    lastTapWasCard_ = tryCards && TapBestMove(game);
    if (lastTapWasCard_) return;
    // With 24 cards in stock and waste the limit is 2 * 24 + 3 = 51 taps. Drawing one card at a
    // time, a pass is 24 draws and a recycle, so the bot goes round twice before the 52nd try ends
    // the game.
    int cycle = game.cardDeck->Count() + game.cardDraw->Count();
    if (++stockTapsWithoutProgress_ > 2 * cycle + 3) {
        EndGame(false);
        return;
    }
    Tap(game.cardDeck->GetPosition().xy());
}

bool Bot::AnswerPrompts(GameControl& game) {
    // Covers that are hidden or about to be destroyed no longer block the table. The first live
    // one decides what happens in this frame.
    for (VantorSDK::KitCover* cover : engine_.FindObjectsOfType<VantorSDK::KitCover>()) {
        engine::GameObject& view = cover->gameObject();
        if (!view.activeInHierarchy() || view.pendingDestroy()) continue;
        if (auto* ad = view.GetComponent<VantorSDK::network::LocalFullScreenView>()) {
            // A rewarded video is watched to its end, an interstitial closed once it can be.
            if (ad->remaining() > 0 || !ad->closeAvailable()) {
                wait_ = kSettleFrames;
                return true;
            }
            ++report_.adsWatched;
            return TapChild(view, "Close");
        }
        if (view.GetComponent<VantorSDK::SelfAdInterstitial>()) return TapChild(view, "Close");
        if (view.Find("Panel/Consent")) {
            ++report_.consents;
            return TapChild(view, "Panel/Consent");
        }
        wait_ = kSettleFrames;  // the interstitial's loading screen ends by itself
        return true;
    }
    // The rate box is dismissed with its close button, without rating.
    if (game.uiRateBox && game.uiRateBox->IsShow() && game.uiRateBox->uiCloseBtn) {
        Tap(Centre(game.uiRateBox->uiCloseBtn->gameObject()));
        return true;
    }
    return false;
}

bool Bot::TapChild(engine::GameObject& view, const std::string& path) {
    engine::GameObject* child = view.Find(path);
    // Answering true even when nothing could be tapped keeps Run from acting on the table beneath
    // the view; the search is repeated after the wait.
    if (!child || !child->activeInHierarchy()) {
        wait_ = kSettleFrames;
        return true;
    }
    Tap(Centre(*child));
    return true;
}

// Scores the moves the rules allow and taps the card with the highest score; the game itself then
// carries out the move. Only a strictly higher score replaces the choice, so among equals the
// waste comes first, then the earlier column and the deeper card.
bool Bot::TapBestMove(GameControl& game) {
    MoveRule* rules = MoveRule::Instance();
    int bestScore = 0;
    engine::Vector2 bestAt;
    auto consider = [&](CardSlot& source, CardBase* card, int score) {
        if (score > bestScore) {
            bestScore = score;
            engine::Vector2 at = card->GetPosition().xy();
            // A covered card shows just a strip at its top, so the tap goes there: for a card 200
            // high, 100 - 12 = 88 above its centre. The top card is tapped in the middle.
            if (card != source.GetTopCard()) at.y += float(card->height()) / 2 - kStripFromTop;
            bestAt = at;
        }
    };
    if (CardBase* top = game.cardDraw->GetTopCard()) {
        CardSlot* target = nullptr;
        // Slots below 4 are taken for the foundations. A waste card going there scores 90, less
        // than a column card's 100, and one going to a column scores 50.
        if (rules->SmartMove({top}, game.cardDraw, target))
            consider(*game.cardDraw, top, target->anchorIndex < 4 ? 90 : 50);
    }
    for (CardAnchor* column : game.cardAnchorList) {
        const auto& stack = column->cardStack;
        for (size_t i = 0; i < stack.size(); ++i) {
            if (!stack[i]->flip) continue;
            CardSlot* target = nullptr;
            std::vector<CardBase*> run = column->PopTapCards(stack[i], false);
            if (!rules->SmartMove(run, column, target)) continue;
            // The card underneath is still face down and would be turned up by this move.
            bool uncovers = i > 0 && !stack[i - 1]->flip;
            CardSite* home = nullptr;
            // The card underneath is face up and could itself go home once this run is out of the
            // way.
            bool freesForFoundation =
                i > 0 && stack[i - 1]->flip && rules->SmartMoveSite(*stack[i - 1], column, home);
            // Moving a whole column onto an empty one would just swap which of them is empty, so
            // the target must hold cards.
            bool freesAColumn = i == 0 && target->Count() > 0;
            // The first match wins, so a run that both uncovers a card and frees one scores 80. A
            // run with no such use scores 0 and is not moved, which keeps cards from shuttling
            // between columns.
            int score = target->anchorIndex < 4 ? 100
                        : uncovers              ? 80
                        : freesForFoundation    ? 70
                        : freesAColumn          ? 40
                                                : 0;
            consider(*column, stack[i], score);
        }
    }
    if (bestScore == 0) return false;
    Tap(bestAt);
    return true;
}

// A card home counts 2 and a face-up column card 1, so sending a column card home still gains 1,
// and 2 if it turns up a hidden one. A fresh deal with seven face-up cards gives 7; draws change
// nothing.
int Bot::Gain(const GameControl& game) {
    int gain = 0;
    for (const CardSite* site : game.cardSiteList) gain += 2 * site->Count();
    for (const CardAnchor* column : game.cardAnchorList)
        for (const CardBase* c : column->cardStack) gain += c->flip ? 1 : 0;
    return gain;
}

int Bot::TakeNewMoves() {
    const std::vector<Move>& moves = MoveHistory::Instance()->moveList;
    int progress = 0;
    // If the history is now shorter than the count, the start is capped at its end and nothing is
    // counted twice. Three new entries 6 to 5, 6 to 5 and 5 to 2 add 3 to the report's moves but
    // answer 1.
    for (size_t i = size_t(std::min<int>(recordedMoves_, int(moves.size()))); i < moves.size(); ++i) {
        bool stockOnly = (moves[i].from == kStock && moves[i].to == kWaste) ||
                         (moves[i].from == kWaste && moves[i].to == kStock);
        if (!stockOnly) ++progress;
        ++report_.moves;
    }
    recordedMoves_ = int(moves.size());
    return progress;
}

// Runs no frame itself; the event waits for the next RunFrame.
void Bot::PushLife(engine::PlatformEvent::Type type) {
    engine::PlatformEvent e;
    e.type = type;
    platform_.Push(e);
}

void Bot::Tap(engine::Vector2 world) {
    engine::PlatformEvent e;
    // Pointer events carry screen positions, while the cards and buttons are located in world
    // space.
    e.position = engine::Screen::WorldToScreen(world);
    PressAndRelease(e, engine::PlatformEvent::Type::PointerDown, engine::PlatformEvent::Type::PointerUp);
}

void Bot::Press(engine::Key key) {
    engine::PlatformEvent e;
    e.key = key;
    PressAndRelease(e, engine::PlatformEvent::Type::KeyDown, engine::PlatformEvent::Type::KeyUp);
}

void Bot::PressAndRelease(engine::PlatformEvent e, engine::PlatformEvent::Type down,
                          engine::PlatformEvent::Type up) {
    e.type = down;
    platform_.Push(e);
    // Press and release land in different frames, as with a real finger or key. The extra frame is
    // counted here because Run's own count does not see it; the release is handled by Run's next
    // frame.
    engine_.RunFrame();
    ++report_.frames;
    e.type = up;
    platform_.Push(e);
    wait_ = kSettleFrames;
}

void Bot::EndGame(bool won) {
    ++report_.games;
    // The frame budget of the next game starts now, so closing the win screen and dealing are part
    // of it.
    gameStartFrame_ = report_.frames;
    if (won) {
        ++report_.wins;
        winCounted_ = true;
    }
    // These describe a single game and would otherwise judge the next deal by the old one: a
    // leftover bestGain_ could hide its progress. actions_ is not reset, so pauses keep their
    // rhythm across games.
    stockTapsWithoutProgress_ = 0;
    giftVideoAsked_ = false;
    bestGain_ = 0;
    actionsSinceGain_ = 0;
    recordedMoves_ = 0;
    lastTapWasCard_ = false;
    // After the last game nothing new is dealt, and Run's loop condition ends the run.
    if (report_.games >= options_.games) return;
    pickDaily_ = options_.daily;
    // A lost daily game has no win screen to close, so nothing is pressed; pickDaily_ sends the
    // next action to the daily screen.
    if (won || !options_.daily) NewGame();
}

// Does one step per call: the gift's video, collecting the gift, the win screen's button, or F2.
// Act calls it again as long as the won game stays on the table.
void Bot::NewGame() {
    UIGameWin* win =
        GameControl::gameControl->uiControl ? GameControl::gameControl->uiControl->uiGameWin : nullptr;
    // An opened gift covers the win screen's buttons until it is collected.
    UIGiftGet* gift = win && win->uiProgress ? win->uiProgress->uiGift : nullptr;
    engine::GameObject* collect = gift && gift->IsShow() ? gift->gameObject().Find("Panel/Collect") : nullptr;
    engine::Button* watch = gift && gift->IsShow() ? gift->uiWatch : nullptr;
    if (watch && watch->gameObject().activeInHierarchy() && !giftVideoAsked_) {
        giftVideoAsked_ = true;  // one ask: a refused video leaves the button there
        Tap(Centre(watch->gameObject()));
    } else if (collect)
        Tap(Centre(*collect));
    else if (engine::Button* next =
                 win && win->IsShow() ? (options_.daily ? win->uiConformBtn : win->uiNewGameBtn) : nullptr)
        Tap(Centre(next->gameObject()));
    else if (!options_.daily)
        Press(engine::Key::F2);
}

// Does at most one step per call and reads the screen anew each time, so a step that did not take
// is simply repeated.
void Bot::PickDaily(GameControl& game) {
    UIControl& ui = *game.uiControl;
    UIBottom* bar = ui.bottom();
    UIDaily* calendar = bar ? bar->uiDaily : nullptr;
    if (!calendar) {
        ++report_.violations;
        std::fprintf(stderr, "bot: violation at frame %lld: there is no daily screen; stopping daily games\n",
                     static_cast<long long>(report_.frames));
        // Turning the option off as well lets the run go on with ordinary games instead of failing
        // here again.
        options_.daily = pickDaily_ = false;
        Press(engine::Key::F2);
        return;
    }
    if (ui.uiAlert && ui.uiAlert->IsShow()) {
        ui.uiAlert->OnConfirmClick();  // the no-network message; the button asked for a new sync
        wait_ = kSettleFrames;
        return;
    }
    if (UIDailyNotice* notice = bar->uiDailyNotice; notice && notice->IsShow() && notice->uiPlayBtn) {
        Tap(Centre(notice->uiPlayBtn->gameObject()));
        return;
    }
    if (calendar->IsPlayingWinAni()) {
        wait_ = kSettleFrames;
        return;
    }
    if (!calendar->IsShow()) {
        bar->OnRankBtnClick();
        wait_ = kSettleFrames;
        return;
    }
    const engine::DateTime today = engine::Clock::Now().Date();
    engine::DateTime day = today.AddDays(-dailyDaysBack_);
    const engine::DateTime now = NtpClient::Instance()->now;
    // The limit is the first day of last month. On 10 March 2025 it is 1 February, 37 days back;
    // 38 back falls on 31 January, so the count starts over from today. In January the limit is 1
    // December of the year before.
    const engine::DateTime earliest =
        now.month == 1 ? engine::DateTime{now.year - 1, 12, 1} : engine::DateTime{now.year, now.month - 1, 1};
    if (day < earliest) {
        dailyDaysBack_ = 0;
        day = today;
    }
    const DataDaily& shown = *DataDaily::Instance();
    // Days in reach span two months, so whichever page button is active is taken to lead to the
    // other one. The next call checks the month again.
    if (shown.showingYear != day.year || shown.showingMonth != day.month) {
        engine::Button* page = calendar->uiPageButtonPrv->gameObject().activeInHierarchy()
                                   ? calendar->uiPageButtonPrv
                                   : calendar->uiPageButtonNext;
        Tap(Centre(page->gameObject()));
        return;
    }
    for (UIDate* cell : calendar->dateList) {
        if (!cell->Equal(day)) continue;
        // Selecting and playing are separate steps: this tap picks the day, and a later call finds
        // it selected and presses the button.
        if (calendar->selectedDate != cell) {
            Tap(Centre(cell->gameObject()));
            return;
        }
        for (engine::Button* play :
             {calendar->uiPlayButton, calendar->uiReplayButton, calendar->uiUnlockPlayButton})
            if (play->gameObject().activeInHierarchy()) {
                Tap(Centre(play->gameObject()));
                // The day is used up as soon as play is pressed, whatever the result, so the next
                // pick is one day earlier.
                pickDaily_ = false;
                ++dailyDaysBack_;
                return;
            }
    }
    wait_ = kSettleFrames;  // the picked day's panel fills a frame after the pick
}
