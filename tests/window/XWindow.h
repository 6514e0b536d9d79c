#pragma once
#include <string>

#include "Picture.h"

// The X11 side of the window test.

// Asks the window to close as a window manager does (WM_DELETE_WINDOW); false if it cannot be sent.
bool CloseWindow(unsigned long window, std::string& error);

// What the window shows now; false if it cannot be read.
bool GrabWindow(unsigned long window, Picture& picture, std::string& error);
