/*
 * Collects the languages' own names on first use by switching the localization through each known
 * language, then answers from that map.
 */
#include "screens/UIConstantString.h"

#include "engine/Localization.h"

std::string UIConstantString::GetCountyLanguage(const std::string& country) {
    if (COUNTRY_LANGUAGE.empty()) {
        const std::string current = engine::Localization::language();
        for (const std::string& language : engine::Localization::knownLanguages()) {
            engine::Localization::SetLanguage(language);
            COUNTRY_LANGUAGE[language] = engine::Localization::Get("language");
        }
        // Puts back the language that was current before the loop.
        engine::Localization::SetLanguage(current);
    }
    auto it = COUNTRY_LANGUAGE.find(country);
    return it == COUNTRY_LANGUAGE.end() ? country : it->second;
}
