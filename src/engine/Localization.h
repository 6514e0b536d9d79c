#pragma once
#include <string>
#include <vector>

namespace engine {

// The localization table: texts by key for each known language, loaded from the CSV resource
// "Localization" (header: KEY, then one column per language).
class Localization {
  public:
    // Loads the table on first use; a missing or malformed file leaves it empty (logged).
    static bool Load();
    // The text of key in the current language; empty when the table lacks it.
    static std::string Get(const std::string& key);
    static bool Exists(const std::string& key);
    // Languages in the table's column order.
    static const std::vector<std::string>& knownLanguages();
    static const std::string& language();
    // False (and nothing changes) for a language the table does not have.
    static bool SetLanguage(const std::string& language);
};

}  // namespace engine
