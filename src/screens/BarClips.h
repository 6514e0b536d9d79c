#pragma once

// The clips of the game screen's bar controls, added to the running engine's clip library: the
// auto-complete offer's "AM_AutoComplete_Show" / "AM_AutoComplete_hide", and the magic wand
// button's "AM_MagicWand_Tips" (a wiggle: wands are left) and "AM_MagicWand_Add" (a pulse of the
// "+" badge: none left).
void AddBarClips();
