#pragma once
#include <memory>
#include <string>

#include "services/NotificationService.h"

// The desktop's notification service (org.freedesktop.Notifications) over D-Bus, on the bus at
// the address given; empty: the desktop session's bus, and no service when there is none (no bus
// is ever launched for the game). Every call is asynchronous, answered in Poll on the main
// thread; GIO's own worker thread carries the messages. A bus or service that does not answer is
// logged once and the game goes on; notifications it could not show are dropped.
std::unique_ptr<NotificationService> MakeDbusNotificationService(const std::string& appName,
                                                                 const std::string& address);
