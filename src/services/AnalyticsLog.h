#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/EngineService.h"
#include "engine/RotatingFile.h"

// The local stand-in for the analytics services: each event becomes one JSON line (time,
// channel, name, parameters) in "analytics.jsonl" in the player's data directory, which starts
// over past a size, keeping two older files.
class AnalyticsLog : public engine::EngineService {
  public:
    void Write(const std::string& channel, const std::string& name,
               const std::map<std::string, std::string>& parameters = {});
    static std::string FilePath();
    // The size past which the file starts over (tests make it small).
    void SetFileLimit(std::uintmax_t bytes) { file_.SetLimit(bytes); }

  private:
    engine::RotatingFile file_;
};
