#pragma once
#include <string>

#include "engine/Math.h"

// What the window test does to the deal the program shows, in window pixels.
struct TablePlan {
    engine::Vector2Int stock;
    int stockTaps = 0;  // before a card fits another column
    engine::Vector2Int dragFrom;
    engine::Vector2Int dragTo;
    std::string savedGame;  // what the store holds after the taps, the drag, an undo and a close
};

// Waits until the program running on liveDataDir has dealt (its restart snapshot is in the store),
// lays that deal out on the headless game in a window of the given size, and plays there what the
// window test will play: taps on the stock until a card fits another column, the drag of that
// card, an undo, a close. False, with the reason in error, when the deal does not come or offers
// no such card.
bool PlanTable(const std::string& liveDataDir, engine::Vector2Int window, TablePlan& plan,
               std::string& error);
