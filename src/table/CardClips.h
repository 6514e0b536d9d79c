#pragma once

// The card's clip animations, "AM_Card_Show" (turning face up) and "AM_Card_Shake" (a refused
// tap), added to the running engine's clip library. They pose a card's animated face and report
// their ends to its CardShake.
void AddCardClips();
