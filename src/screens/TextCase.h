#pragma once
#include <string>

// Letter case of UTF-8 text without a locale: ASCII, Latin-1, Latin Extended-A, Greek and
// Cyrillic letters change case; every other character, and malformed bytes, stay as they are.
class TextCase {
  public:
    static std::string ToLower(const std::string& text);
    static std::string ToUpper(const std::string& text);
    // The first letter of every word upper-cased, the rest unchanged. Words are runs of
    // letters, digits and apostrophes.
    static std::string ToTitleCase(const std::string& text);
    // The first character upper-cased, the rest unchanged.
    static std::string CapitalizeFirst(const std::string& text);
};
