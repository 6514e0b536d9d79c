#pragma once

// The share of its normal time a card motion takes at the player's animation speed: 1, 0.5, or 0
// for no motion at all (the cards are placed at once). Only card motion follows it: the deal, the
// glides, auto-complete and the hint's flight; no timer of the game's rules does.
namespace CardMotionPace {

float Scale();
bool Instant();

}  // namespace CardMotionPace
