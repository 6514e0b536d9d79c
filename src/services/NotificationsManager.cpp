/*
 * Keeps a schedule of notifications in memory and in the preference store. Awake loads it and
 * discards what is overdue; Update polls the service for opened notifications, then takes due
 * entries out and shows them if the game is in the background. Code that changes schedule_ calls
 * Store, so that the two copies agree. Shown ids go into shown_, from where DismissAll closes
 * them, and Opened hands an opened id to the handler or keeps it until one is set.
 */
#include "services/NotificationsManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

void NotificationsManager::Awake() {
    const std::string text = engine::PlayerPrefs::GetString(kScheduleKey);
    std::optional<std::vector<Notification>> record =
        engine::RecordFromText<std::vector<Notification>>(kScheduleKey, text);
    // No stored text is the normal first start; only text that gives no record counts as
    // unreadable.
    const bool unreadable = !text.empty() && !record;  // replaced by the empty schedule
    const std::vector<Notification> stored = std::move(record).value_or(std::vector<Notification>{});
    const std::int64_t now = engine::Clock::UnixSeconds();
    size_t due = 0;
    for (const Notification& notification : stored) {
        if (notification.fireTime <= now) {
            ++due;
            continue;
        }
        // An id stored twice (a damaged store): the later entry was scheduled last.
        if (std::erase_if(schedule_, [&](const Notification& n) { return n.id == notification.id; }) > 0)
            engine::Debug::LogError("Notifications: the stored schedule holds " +
                                    std::to_string(notification.id) + " twice; the later one is kept");
        schedule_.push_back(notification);
    }
    if (due > 0)
        engine::Debug::Log("Notifications: " + std::to_string(due) +
                           " that fell due while the game was closed are cleared");
    // Writes only if entries were dropped: three stored and one due leaves two. The unreadable
    // case needs its own test, since both sizes are 0 then.
    if (unreadable || schedule_.size() != stored.size()) Store();
}

void NotificationsManager::Update() {
    if (service_)
        for (int id : service_->Poll()) Opened(id);
    // Comes after Poll, so openings are reported even when nothing is scheduled.
    if (schedule_.empty()) return;
    const std::int64_t now = engine::Clock::UnixSeconds();
    const bool background = engine::Application::isPaused() || !engine::Application::isFocused();
    bool changed = false;
    for (auto it = schedule_.begin(); it != schedule_.end();) {
        if (it->fireTime > now) {
            ++it;
            continue;
        }
        if (background)
            Show(*it);
        else
            engine::Debug::Log("Notifications: " + std::to_string(it->id) +
                               " fell due while the game is in front; not shown");
        // erase returns the entry after the removed one, so the loop steps forward itself only for
        // entries it keeps.
        it = schedule_.erase(it);
        changed = true;
    }
    if (changed) Store();
}

void NotificationsManager::Initialize(const Channel& channel) {
    channel_ = channel;
    engine::Debug::Log("Notifications: channel " + channel.id + " (" + channel.name + ", " +
                       channel.description + ") ready");
}

void NotificationsManager::Schedule(const Notification& notification) {
    std::erase_if(schedule_, [&](const Notification& n) { return n.id == notification.id; });
    schedule_.push_back(notification);
    Store();
}

void NotificationsManager::Cancel(int id) {
    if (std::erase_if(schedule_, [id](const Notification& n) { return n.id == id; }) > 0) Store();
}

void NotificationsManager::CancelAll() {
    schedule_.clear();
    Store();
}

void NotificationsManager::DismissAll() {
    if (service_)
        for (int id : shown_) service_->Close(id);
    shown_.clear();
}

void NotificationsManager::OnNotificationOpened(std::function<void(int id)> handler) {
    openedHandler_ = std::move(handler);
    // exchange empties the kept id before the handler runs, so it is handed over once.
    if (openedBeforeHandler_ && openedHandler_) openedHandler_(*std::exchange(openedBeforeHandler_, {}));
}

void NotificationsManager::Store() const {
    engine::PlayerPrefs::SetString(kScheduleKey, engine::RecordToText(schedule_));
    engine::PlayerPrefs::Save();
}

void NotificationsManager::Show(const Notification& notification) {
    if (!service_) {
        // exchange sets the flag and returns its old value, so the warning is logged the first
        // time only.
        if (!std::exchange(noServiceLogged_, true))
            engine::Debug::LogWarning(
                "Notifications: no notification service on this device; due notifications "
                "are dropped unshown");
        return;
    }
    service_->Show({notification.id, notification.title, notification.body});
    // A repeated id replaces its notification, so it is listed once and closed once.
    if (std::find(shown_.begin(), shown_.end(), notification.id) == shown_.end())
        shown_.push_back(notification.id);
}

void NotificationsManager::Opened(int id) {
    // An opened notification no longer counts as shown, so DismissAll leaves it alone.
    std::erase(shown_, id);
    if (openedHandler_)
        openedHandler_(id);
    else
        openedBeforeHandler_ = id;
}
