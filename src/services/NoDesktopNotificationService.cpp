// A build for a platform without a desktop notification service.
#include "services/NotificationService.h"

std::unique_ptr<NotificationService> MakeDesktopNotificationService(const std::string&) {
    return nullptr;
}
