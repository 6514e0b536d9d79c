#pragma once
#include <string>

// The language of the desktop session by the platform's language names ("English", "French",
// "ChineseSimplified", "Chinese", ...), read from the locale environment; "Unknown" when not set.
std::string SystemLanguage();
