#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Records.h"
#include "services/NotificationService.h"

// The device's notification manager, in its desktop form: one channel, a schedule of
// notifications by id, and the report of a notification the player opened the game through.
// The schedule is kept in the preference store (kScheduleKey), one notification per id, so it
// outlives the game. While the game runs in the background (paused or without focus) a due
// notification is shown through the notification service; one that falls due while the game is
// in front is dropped unshown (the player is here), and one that fell due while the game was
// closed is dropped at the next start (a phone would have shown it then). It never blocks a
// frame; without a service it logs once and goes on. It knows no game: its owner says what to
// schedule.
class NotificationsManager : public engine::Behaviour {
  public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };
    struct Notification {
        int id = 0;
        std::string title;
        std::string body;
        std::int64_t fireTime = 0;  // Unix seconds
        RECORD_MEMBERS(Notification, id, title, body, fireTime)
    };
    static constexpr const char* kScheduleKey = "NotificationSchedule";

    // Reads the schedule and drops what fell due while the game was closed.
    void Awake() override;
    // Takes in the service's answers and shows or drops what is due.
    void Update() override;

    bool initialized() const { return channel_.has_value(); }
    void Initialize(const Channel& channel);
    // Schedules the notification in place of one scheduled under the same id.
    void Schedule(const Notification& notification);
    void Cancel(int id);
    void CancelAll();
    // Takes every notification shown in this run off the screen.
    void DismissAll();
    // The handler of a notification the game was opened through, given its id; one opened before
    // a handler was given is handed to it at once.
    void OnNotificationOpened(std::function<void(int id)> handler);
    // The service that shows notifications; none: they are dropped when due, logged once.
    void UseService(std::unique_ptr<NotificationService> service) { service_ = std::move(service); }
    const std::vector<Notification>& scheduled() const { return schedule_; }

  private:
    void Store() const;
    void Show(const Notification& notification);
    void Opened(int id);

    std::optional<Channel> channel_;
    std::vector<Notification> schedule_;
    std::vector<int> shown_;  // ids shown in this run and not yet dismissed
    std::unique_ptr<NotificationService> service_;
    bool noServiceLogged_ = false;
    std::function<void(int)> openedHandler_;
    std::optional<int> openedBeforeHandler_;
};
