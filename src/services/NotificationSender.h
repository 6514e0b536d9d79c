#pragma once
#include "engine/Singleton.h"
#include "services/NotificationsManager.h"

// The local notifications that bring the player back: the unfinished-game reminder an hour after
// leaving a game, the daily-bonus reminder 23 hours after leaving, and a test notification, all
// titled with the product's name. It schedules them through the notification manager on its own
// object, which it gives the desktop's notification service when the game has a window. Init
// comes first: a Send before it only initialises. It reports a notification the game was opened
// through to the usage hook. It knows nothing of the game: the game says when to send and cancel.
class NotificationSender : public engine::Singleton<NotificationSender> {
  public:
    static constexpr int UNFINISHED_GAME = 10002;
    static constexpr int LONG_TIME_NO_SEE = 10001;
    static constexpr int TEST = 10000;
    static constexpr const char* LONG_TIME_NO_SEE_TEXT =
        " 🎁🎁 Your daily bonus awaits! Collect it and play a round of Solitaire. 😍 ";
    static constexpr const char* kProductName = "Solitaire";

    NotificationsManager::Channel c1{"solitaire_reminders", "GooglePlay", "Generic notifications"};
    NotificationsManager* notificationsManager = nullptr;  // on this object

    void Awake() override;
    // Leaving schedules both reminders; coming back takes the shown ones off the screen.
    void OnApplicationFocus(bool focused) override;

    void Init();
    // Schedules the notification of that id; other ids do nothing.
    void Send(int id);
    void Cancel(int id);
    void CancelAll();
    void DismissAll();
};
