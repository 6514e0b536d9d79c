#pragma once
// The SDL backend's ties to the web page it runs in (web build only): the page's size, the copy of
// the player's data to the browser's lasting storage, the browser's back gesture. The page's own
// script (web/solitaire-pre.js) keeps the data folder and the storage; this only asks it.
#include "engine/Math.h"

namespace platform::web {

// The canvas's size in the page, in CSS pixels.
engine::Vector2Int PageSize();
// Starts copying the data folder to the browser's storage (a copy running already is followed by
// one more); nothing when the browser refused storage.
void SyncData();
// From now on the browser's back gesture reaches the game as the back key.
void TakeBackGesture();

}  // namespace platform::web
