#pragma once
#include <string>

#include "engine/Singleton.h"

// The usage-event hook: every call is written to the application log, nothing is sent.
class UmengEvent : public engine::Singleton<UmengEvent> {
  public:
    void UmengOnEvent(const std::string& key, const std::string& value);
    void UmengOnEvent(const std::string& key);
    void UmengStartLevel(const std::string& id);
    void UmengFailLevel(const std::string& id);
    void UmengFinishLevel(const std::string& id);
};
