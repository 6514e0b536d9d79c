/*
 * Writes named events to the analytics log under "firebase" and drops them while FirebaseManager
 * is not ready. Milestones also have a flag in the preference store: SendPlayDayMilestones reads
 * it through GetEventSign, sets it with Mark and then sends. The flag is saved, so a marked
 * milestone is not sent again at a later start.
 */
#include "services/FirebaseEvent.h"

#include "engine/PlayerPrefs.h"
#include "services/AnalyticsDefines.h"
#include "services/AnalyticsLog.h"
#include "services/FirebaseManager.h"

namespace {
void Mark(const char* key) {
    engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::Save();
}
}  // namespace

void FirebaseEvent::OnEvent(const std::string& key) {
    engine::Debug::Log("========== Firebase OnEvent " + key);
    if (FirebaseManager::firebaseIsReady())
        engine::Engine::Get().Service<AnalyticsLog>().Write("firebase", key);
}

void FirebaseEvent::OnEvent(const std::string& key, const std::map<std::string, std::string>& parameters) {
    if (FirebaseManager::firebaseIsReady())
        engine::Engine::Get().Service<AnalyticsLog>().Write("firebase", key, parameters);
}

bool FirebaseEvent::GetEventSign(const std::string& key) {
    bool sent = engine::PlayerPrefs::GetInt(key, 0) == 1;
    engine::Debug::Log("========== GetEventSign " + key + ":" + (sent ? "True" : "False"));
    return sent;
}

void FirebaseEvent::SendPlayDayMilestones(int playDay) {
    engine::Debug::Log("========== GetPlayDay " + std::to_string(playDay));
    // The higher milestone comes first and returns, so one call sends at most one: on day 6 with
    // neither marked, this call takes USER_DAY_5 and the next one USER_DAY_2.
    if (playDay >= 5 && !GetEventSign(FireBaseDefine::USER_DAY_5)) {
        Mark(FireBaseDefine::USER_DAY_5);
        OnEvent(FireBaseDefine::USER_DAY_5);
        engine::Debug::Log("========== USER_DAY_5 " + std::to_string(playDay));
        return;
    }
    if (playDay >= 2 && !GetEventSign(FireBaseDefine::USER_DAY_2)) {
        Mark(FireBaseDefine::USER_DAY_2);
        OnEvent(FireBaseDefine::USER_DAY_2);
        engine::Debug::Log("========== USER_DAY_2 " + std::to_string(playDay));
    }
}
