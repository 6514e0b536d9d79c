#pragma once
#include <array>
#include <memory>
#include <string>

#include "solver/Deal.h"
#include "solver/Position.h"

class CardBase;
class CardSlot;
namespace engine {
class Engine;
enum class LogLevel;
}  // namespace engine
namespace platform {
class HeadlessPlatform;
}

namespace replay {

// The game's table run headless: a private engine, the fourteen piles of the move rules and the
// 52 cards, set up once. A deal is laid out on the piles and played by the operations a player's
// taps and drags end in, so the game's own rules decide what is allowed. The engine is a process
// singleton: one table at a time, used from one thread at a time.
class GameTable {
  public:
    // `assetsPath` holds Resources/ with the pile and card templates.
    explicit GameTable(const std::string& assetsPath);
    ~GameTable();
    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    // Empties every pile, sets the draw count and deals: columns face down but their tops, the
    // stock in drawing order.
    void Lay(const solver::Deal& deal, solver::DrawMode mode);

    // A tap on the stock's top card; false when the stock did not give cards to the waste.
    bool Draw();
    // A tap on the empty stock; false when the waste was not turned over into it.
    bool Recycle();
    // Drags `card` (with any cards above it) onto `target`; false when the game refused it.
    bool Drag(CardBase& card, CardSlot& target);

    CardSlot& Waste() const;
    CardSlot& Column(int column) const;
    // The foundation that takes `card` next: the one holding its predecessor, or an empty one.
    CardSlot* FoundationFor(const CardBase& card) const;
    // The top card of the foundation that holds `suit`, if any.
    CardBase* FoundationTop(solver::Suit suit) const;
    // Every foundation holds thirteen cards with a king on top.
    bool FourKings() const;

  private:
    CardBase& CardOf(solver::Card card) const;
    // Lets the frame run long enough for glides and flips to end and the piles to lay out.
    void Settle();

    // Keeps the log to warnings and errors (the piles trace every step) while the table lives.
    struct QuietLog {
        QuietLog();
        ~QuietLog();
        engine::LogLevel before;
    };
    // The engine's data directory, fresh and removed afterwards.
    struct DataDir {
        DataDir();
        ~DataDir();
        std::string path;
    };

    QuietLog quiet_;
    DataDir dataDir_;
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::unique_ptr<engine::Engine> engine_;
    std::array<CardBase*, solver::deckSize> cards_{};
};

}  // namespace replay
