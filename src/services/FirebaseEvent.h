#pragma once
#include <map>
#include <string>

#include "engine/Singleton.h"

// Milestone events for the analytics service.
class FirebaseEvent : public engine::Singleton<FirebaseEvent> {
  public:
    void OnEvent(const std::string& key);
    void OnEvent(const std::string& key, const std::map<std::string, std::string>& parameters);
    bool GetEventSign(const std::string& key);
    // The play-day milestones, given the days since the first start.
    void SendPlayDayMilestones(int playDay);
};
