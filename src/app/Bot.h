#pragma once
#include <cstdint>
#include <string>

#include "engine/Platform.h"
#include "flow/SolverWatcher.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace platform {
class HeadlessPlatform;
}
class CardBase;
class GameControl;

struct BotOptions {
    int games = 1;
    int draw = 1;  // cards turned per tap on the stock
    // Each game a daily game picked on the daily screen: today, then one day earlier each time,
    // back to today once the screen reaches no earlier day.
    bool daily = false;
};

struct BotReport {
    int games = 0;
    int wins = 0;
    int moves = 0;
    std::int64_t frames = 0;
    int violations = 0;
    SolverWatcher::Tally verdicts;  // the solver watcher's, over the run
    int notices = 0;                // "No winning moves left" notices shown
    int consents = 0;               // consent forms answered
    int adsWatched = 0;             // full-screen ads watched to their end and closed
    std::string ToJson() const;
};

// Plays whole games by itself through the player's input paths (taps on cards and on the stock,
// the auto-complete offer, F2 for a new game when stuck), sends the program to the background
// and back now and then, and checks the table's invariants after every frame. Before each action
// it lets the solver watcher judge the position on the table; a game the notice calls lost ends.
// With daily games it opens the daily screen through the bar's daily button and picks the day there.
class Bot {
  public:
    Bot(engine::Engine& engine, platform::HeadlessPlatform& platform, BotOptions options);
    // Runs frames until the games are played, or maxFrames pass. Without maxFrames (0) a game that
    // has not ended within a generous number of frames stops the run as a violation, so a blank
    // window or a table that never deals cannot hang it.
    BotReport Run(std::int64_t maxFrames);

  private:
    bool Settled(const GameControl& game) const;
    void Check(const GameControl& game, bool settled);
    void Act(GameControl& game);
    // Answers a prompt or an ad that lies over the game, as a player would; false when none does.
    bool AnswerPrompts(GameControl& game);
    // Taps the child of the view when it is shown, else waits; true either way.
    bool TapChild(engine::GameObject& view, const std::string& path);
    bool TapBestMove(GameControl& game);
    void Tap(engine::Vector2 world);
    void Press(engine::Key key);
    // Sends the press, runs a frame, sends the release; the next action waits for the table.
    void PressAndRelease(engine::PlatformEvent e, engine::PlatformEvent::Type down,
                         engine::PlatformEvent::Type up);
    void PushLife(engine::PlatformEvent::Type type);
    // Counts the moves recorded since the last call; answers those that were not draws or recycles.
    int TakeNewMoves();
    // Cards on the foundations plus face-up cards in the columns.
    static int Gain(const GameControl& game);
    void EndGame(bool won);
    // The win screen's new-game button when it is open (confirm for a daily game), else F2.
    void NewGame();
    // One step towards the next daily game: answers the no-network message or the notice, opens
    // the daily screen, turns to the day's month, picks the day, presses its play button.
    void PickDaily(GameControl& game);

    engine::Engine& engine_;
    platform::HeadlessPlatform& platform_;
    BotOptions options_;
    BotReport report_;
    int wait_ = 0;  // frames before the next action
    int unsettledFrames_ = 0;
    int stockTapsWithoutProgress_ = 0;  // draws and recycles since a card really moved
    int recordedMoves_ = 0;             // moves of the history already counted
    int bestGain_ = 0;                  // best of Gain in this game
    int actionsSinceGain_ = 0;
    bool lastTapWasCard_ = false;
    int actions_ = 0;
    std::int64_t gameStartFrame_ = 0;  // report_.frames when the game in play began
    bool pauseSent_ = false;
    bool settingsApplied_ = false;
    bool winCounted_ = false;
    bool giftVideoAsked_ = false;  // the gift on the win screen offered a video and it was asked for
    bool pickDaily_ = false;       // the next game is still to be picked on the daily screen
    int dailyDaysBack_ = 0;        // the next daily game's day, counted back from today
};
