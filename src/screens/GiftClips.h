#pragma once

// The clips of the win screen's gift, added to the running engine's clip library:
// "AM_Gift_Open" (the gift box shakes and opens; posed at time 0 it shows the closed box) and the
// reward panel's "AM_GiftGet_GetGift" (the panel pops up), "AM_GiftGet_ItemAdd" (the reward
// pulses as it grows) and "AM_GiftGet_Close" (the panel shrinks away).
void AddGiftClips();
