/*
 * Turns the game's moments into entries of the notification schedule. Awake creates the manager,
 * Init opens the channel and sets the handler for opened notifications, and Send picks text and
 * due time for an id. Losing focus sends both reminders; gaining it closes what is shown. The
 * cancel and dismiss calls pass on to the manager once it is initialised.
 */
#include "services/NotificationSender.h"

#include <string>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "services/AnalyticsDefines.h"
#include "services/UmengEvent.h"
#include "services/Utils.h"

namespace {
constexpr int kTestDelaySeconds = 10;
// 23 hours: 23 * 3600 = 82800.
constexpr int kLongTimeNoSeeDelaySeconds = 82800;
constexpr int kUnfinishedGameDelaySeconds = 3600;
constexpr const char* kTestText = "🎁 test notifications";
constexpr const char* kUnfinishedGameKey = "An unfinished game";
}  // namespace

void NotificationSender::Awake() {
    // Must exist before the other methods run, since they use the pointer directly.
    notificationsManager = gameObject().AddComponent<NotificationsManager>();
    // Without a window there is no desktop to show a notification on.
    if (engine::Engine::Get().platform().Name() != "headless")
        notificationsManager->UseService(MakeDesktopNotificationService(kProductName));
}

void NotificationSender::OnApplicationFocus(bool focused) {
    if (focused) {
        // Closes only what is on the screen; reminders still waiting stay scheduled, and the
        // manager drops one that falls due while the game is in front.
        notificationsManager->DismissAll();
        return;
    }
    Send(UNFINISHED_GAME);
    Send(LONG_TIME_NO_SEE);
}

void NotificationSender::Init() {
    notificationsManager->Initialize(c1);
    notificationsManager->OnNotificationOpened([](int id) {
        engine::Debug::Log("NotificationSender: the game was opened through notification " +
                           std::to_string(id));
        UmengEvent::Instance()->UmengOnEvent(UmengConst::BACK_FROM_NOTIFICATION, std::to_string(id));
    });
}

void NotificationSender::Send(int id) {
    if (!notificationsManager->initialized()) {
        notificationsManager->Initialize(c1);
        return;
    }
    int delaySeconds = 0;
    std::string body;
    switch (id) {
        case TEST:
            delaySeconds = kTestDelaySeconds;
            body = kTestText;
            break;
        case LONG_TIME_NO_SEE:
            delaySeconds = kLongTimeNoSeeDelaySeconds;
            body = LONG_TIME_NO_SEE_TEXT;
            break;
        case UNFINISHED_GAME:
            UmengEvent::Instance()->UmengOnEvent(UmengConst::SET_UNFINISHED_NOTIFICATION);
            delaySeconds = kUnfinishedGameDelaySeconds;
            // When the lookup gives no text, the key itself comes back and serves as the body.
            body = VantorGame::Utils::GetLocalizationValue(kUnfinishedGameKey);
            break;
        default:
            return;
    }
    // The due time is absolute: sent at 1000, the unfinished-game reminder falls due at 4600. The
    // manager replaces an entry with the same id, so sending again restarts the delay.
    notificationsManager->Schedule({id, kProductName, body, engine::Clock::UnixSeconds() + delaySeconds});
}

void NotificationSender::Cancel(int id) {
    if (notificationsManager->initialized()) notificationsManager->Cancel(id);
}

void NotificationSender::CancelAll() {
    if (notificationsManager->initialized()) notificationsManager->CancelAll();
}

void NotificationSender::DismissAll() {
    if (notificationsManager->initialized()) notificationsManager->DismissAll();
}
