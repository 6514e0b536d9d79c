#pragma once
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Records.h"
#include "services/NotificationsManager.h"

namespace testing_support {

// The notification schedule as the preference store holds it; empty when it holds none.
inline std::vector<NotificationsManager::Notification> StoredNotifications() {
    return engine::RecordFromText<std::vector<NotificationsManager::Notification>>(
               NotificationsManager::kScheduleKey,
               engine::PlayerPrefs::GetString(NotificationsManager::kScheduleKey))
        .value_or(std::vector<NotificationsManager::Notification>{});
}

}  // namespace testing_support
