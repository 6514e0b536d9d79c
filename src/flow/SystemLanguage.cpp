/*
 * Takes the language from the first locale variable that is set and not empty, by matching its
 * start against a table of prefixes; the first match wins.
 */
#include "flow/SystemLanguage.h"

#include <cstdlib>
#include <string_view>

namespace {
struct Code {
    std::string_view prefix;
    const char* name;
};
// Longer prefixes first: the region decides between the two Chinese scripts.
constexpr Code kCodes[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_CN", "ChineseSimplified"},
    {"zh_SG", "ChineseSimplified"},
    {"zh", "Chinese"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"de", "German"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"it", "Italian"},
    {"tr", "Turkish"},
};
}  // namespace

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string_view locale(value);
        // "zh_TW.UTF-8" stops at "zh_TW"; a bare "zh" is shorter than the regional prefixes and
        // falls through to "Chinese".
        for (const Code& code : kCodes)
            if (locale.substr(0, code.prefix.size()) == code.prefix) return code.name;
        // A set value without a match, such as "C", ends the search here.
        return "Unknown";
    }
    return "Unknown";
}
