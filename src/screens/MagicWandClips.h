#pragma once

// The magic wand effect's clip "AM_MagicWand_Open", added to the running engine's clip library:
// over 2 s the effect pops up, the wand taps the card three times and light rays turn behind it.
// It poses the effect's children "Rays" (an Image) and "Stick".
void AddMagicWandClips();
