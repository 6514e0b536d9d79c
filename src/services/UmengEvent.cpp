/*
 * Builds one log line per call from its arguments and keeps no state, so calls can come in any
 * order and a level's end need not follow its start.
 */
#include "services/UmengEvent.h"

#include "engine/Debug.h"

void UmengEvent::UmengOnEvent(const std::string& key, const std::string& value) {
    engine::Debug::Log("============umeng onevent: " + key + ":" + value + "=============");
}

void UmengEvent::UmengOnEvent(const std::string& key) {
    engine::Debug::Log("============umeng onevent: " + key + "=============");
}

void UmengEvent::UmengStartLevel(const std::string& id) {
    engine::Debug::Log("UmengStartLevel umengid: " + id);
}
void UmengEvent::UmengFailLevel(const std::string& id) {
    engine::Debug::Log("UmengFailLevel umengid: " + id);
}
void UmengEvent::UmengFinishLevel(const std::string& id) {
    engine::Debug::Log("UmengFinishLevel umengid: " + id);
}
