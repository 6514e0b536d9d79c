/*
 * Turns level progress and design events into entries of the analytics log under "gameanalytics".
 * SendFlow builds its event id with FormatPositional from a pattern and up to three values, while
 * SendProgression writes status and level as separate fields. Neither keeps state between calls.
 */
#include "services/GAEvent.h"

#include "services/AnalyticsLog.h"
#include "services/Utils.h"

std::string FormatPositional(const std::string& pattern, const std::string& a0, const std::string& a1,
                             const std::string& a2) {
    const std::string* args[] = {&a0, &a1, &a2};
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The length check keeps the look-ahead inside the pattern; {3} or a lone brace is copied
        // as it stands.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '2') {
            out += *args[pattern[i + 1] - '0'];
            // With the loop's own step this passes the whole placeholder: "a{0}b" with "x" gives
            // "axb".
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

void GAEvent::SendProgression(int status, const std::string& lid) {
    if (lid.empty()) return;
    VantorGame::Utils::DebugLog("GA ProgressionEvent: status=" + std::to_string(status) + ";lid=" + lid);
    engine::Engine::Get().Service<AnalyticsLog>().Write("gameanalytics", "progression",
                                                        {{"status", std::to_string(status)}, {"level", lid}});
}

void GAEvent::SendFlow(const std::string& key, const std::string& v1, const std::string& v2,
                       const std::string& v3) {
    std::string id = FormatPositional(key, v1, v2, v3);
    engine::Debug::Log("GA DesignEvent: flow:key=" + id);
    engine::Engine::Get().Service<AnalyticsLog>().Write("gameanalytics", "design", {{"id", id}});
}
