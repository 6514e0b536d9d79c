#pragma once
#include <cstdio>
#include <map>
#include <string>

#include "engine/EngineService.h"

// The local stand-in for the analytics services: each event becomes one JSON line (time,
// channel, name, parameters) in "analytics.jsonl" in the player's data directory.
class AnalyticsLog : public engine::EngineService {
public:
    ~AnalyticsLog() override;
    void Write(const std::string& channel, const std::string& name,
               const std::map<std::string, std::string>& parameters = {});
    static std::string FilePath();

private:
    std::FILE* file_ = nullptr;
};
