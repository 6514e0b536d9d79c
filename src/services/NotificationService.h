#pragma once
#include <memory>
#include <string>
#include <vector>

// The seam between the notification manager and what puts a notification in front of the player:
// the desktop's notification service in the program, a recording one in tests, none in a build
// for a platform without one. A service shows and closes notifications by the game's id and
// reports those the player opened. It is called from the main thread only and never blocks it:
// what it sends away is answered later, in Poll. It never fails loudly: a service that cannot
// show anything logs so once.
struct DesktopNotification {
    int id = 0;
    std::string title;
    std::string body;
};

class NotificationService {
  public:
    virtual ~NotificationService() = default;
    // Shows the notification, in place of the one shown before under the same id.
    virtual void Show(const DesktopNotification& notification) = 0;
    // Takes the notification with that id off the screen, if it is there.
    virtual void Close(int id) = 0;
    // Takes in what the service answered since the last call: the ids of the shown notifications
    // the player opened since then.
    virtual std::vector<int> Poll() = 0;
};

// The desktop's notification service in this build, for the application of that name; none in a
// build without one.
std::unique_ptr<NotificationService> MakeDesktopNotificationService(const std::string& appName);
