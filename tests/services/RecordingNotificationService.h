#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "services/NotificationSender.h"
#include "services/NotificationService.h"

namespace testing_support {

// What a recording notification service was asked to do, and the ids the player opens next.
struct NotificationRecord {
    std::vector<DesktopNotification> shown;
    std::vector<int> closed;
    std::vector<int> toOpen;  // handed over at the next poll
};

// A notification service that keeps what it is asked to show and close.
class RecordingNotificationService : public NotificationService {
  public:
    explicit RecordingNotificationService(std::shared_ptr<NotificationRecord> record)
        : record_(std::move(record)) {}
    void Show(const DesktopNotification& notification) override { record_->shown.push_back(notification); }
    void Close(int id) override { record_->closed.push_back(id); }
    std::vector<int> Poll() override { return std::exchange(record_->toOpen, {}); }

  private:
    std::shared_ptr<NotificationRecord> record_;
};

// Gives the sender's manager a recording service; what it records.
inline std::shared_ptr<NotificationRecord> RecordNotifications(NotificationSender& sender) {
    auto record = std::make_shared<NotificationRecord>();
    sender.notificationsManager->UseService(std::make_unique<RecordingNotificationService>(record));
    return record;
}

}  // namespace testing_support
