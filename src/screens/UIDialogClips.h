#pragma once

// The dialogs' ready-made clip pair, added to the running engine's clip library: "AM_Dialog_in"
// fades the object's CanvasGroup in and scales its child "Panel" from 0.8 to 1; "AM_Dialog_out"
// does the reverse.
void AddDialogClips();
