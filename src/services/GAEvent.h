#pragma once
#include <string>

#include "engine/Singleton.h"

// Level progression and design events for the game-analytics service.
class GAEvent : public engine::Singleton<GAEvent> {
  public:
    static constexpr int kStart = 1;
    static constexpr int kComplete = 2;

    void SendProgression(int status, const std::string& lid);
    // key holds positional arguments {0}..{2}.
    void SendFlow(const std::string& key, const std::string& v1 = "", const std::string& v2 = "",
                  const std::string& v3 = "");
};

// Replaces {0}, {1}, {2} in pattern by the arguments.
std::string FormatPositional(const std::string& pattern, const std::string& a0, const std::string& a1 = "",
                             const std::string& a2 = "");
