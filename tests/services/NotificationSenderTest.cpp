/*
 * Covers the reminders from scheduling to showing, closing and reporting them. Send puts an entry
 * with its fire time into the stored schedule, and a later step takes out what is due, showing it
 * if the game is in the background. The harness's clock moves only when a test advances it, so due
 * times are checked to the second. Tests that look at what was shown swap in a recording service
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "RecordingNotificationService.h"
#include "StoredNotifications.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "services/NotificationSender.h"

using testing_support::GameHarness;
using testing_support::StoredNotifications;
using Notification = NotificationsManager::Notification;

namespace {
// Keeps the order of the store, which the tests rely on to see where an entry was placed.
std::vector<int> StoredIds() {
    std::vector<int> ids;
    for (const Notification& n : StoredNotifications()) ids.push_back(n.id);
    return ids;
}

// Init has to come before the first Send, which would otherwise be spent on initialising.
NotificationSender& InitSender() {
    NotificationSender& sender = *NotificationSender::Instance();
    sender.Init();
    return sender;
}

constexpr int kStart = 1767268800;  // the harness's clock at boot
}  // namespace

TEST(NotificationSender, ASendBeforeInitOnlyInitialisesAndLosesThatReminder) {
    GameHarness h;
    NotificationSender& sender = *NotificationSender::Instance();
    // This call finds the sender not initialised, does that and schedules nothing; the same call
    // repeated below is the one that stores 10002.
    sender.Send(NotificationSender::UNFINISHED_GAME);
    EXPECT_TRUE(StoredNotifications().empty());
    EXPECT_TRUE(sender.notificationsManager->initialized());
    sender.Send(NotificationSender::UNFINISHED_GAME);
    EXPECT_EQ(StoredIds(), std::vector<int>{10002});
}

TEST(NotificationSender, EachIdIsScheduledWithItsTextAndDelayAndOtherIdsNotAtAll) {
    struct Case {
        int id;
        const char* body;  // none: nothing is scheduled
        int delaySeconds;
    };
    // 82800 seconds are 23 hours and 3600 are one. The ids without a text lie just outside the
    // known range, or are zero or negative.
    const Case cases[] = {
        {10000, "🎁 test notifications", 10},
        {10001, " 🎁🎁 Your daily bonus awaits! Collect it and play a round of Solitaire. 😍 ", 82800},
        {10002, "An unfinished game is waiting for you!", 3600},
        {0, nullptr, 0},
        {9999, nullptr, 0},
        {10003, nullptr, 0},
        {-10002, nullptr, 0},
    };
    GameHarness h;
    NotificationSender& sender = InitSender();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Empties the schedule so that the size checked below belongs to this id alone.
        sender.CancelAll();
        sender.Send(c.id);
        const std::vector<Notification> stored = StoredNotifications();
        if (!c.body) {
            EXPECT_TRUE(stored.empty());
            continue;
        }
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].id, c.id);
        EXPECT_EQ(stored[0].title, "Solitaire");
        EXPECT_EQ(stored[0].body, c.body);
        // The clock stands still between the cases, so 10002 is due at 1767268800 + 3600 =
        // 1767272400 even as the third case.
        EXPECT_EQ(stored[0].fireTime, kStart + c.delaySeconds);
    }
    EXPECT_TRUE(h.LogContains("============umeng onevent: set_unfinished_notification============="));
}

TEST(NotificationSender, SendingAgainKeepsOneNotificationPerIdAtItsNewTime) {
    GameHarness h;
    NotificationSender& sender = InitSender();
    sender.Send(NotificationSender::UNFINISHED_GAME);
    sender.Send(NotificationSender::LONG_TIME_NO_SEE);
    h.clock().Advance(100);
    sender.Send(NotificationSender::UNFINISHED_GAME);
    const std::vector<Notification> stored = StoredNotifications();
    ASSERT_EQ(stored.size(), 2u);
    // Sending 10002 again removed its old entry and added a new one at the end, so 10001, sent
    // second, now comes first.
    EXPECT_EQ(stored[0].id, 10001);
    EXPECT_EQ(stored[1].id, 10002);
    EXPECT_EQ(stored[1].fireTime, kStart + 100 + 3600);
    sender.Cancel(NotificationSender::LONG_TIME_NO_SEE);
    EXPECT_EQ(StoredIds(), std::vector<int>{10002});
    sender.CancelAll();
    EXPECT_TRUE(StoredNotifications().empty());
}

TEST(NotificationSender, ADueNotificationIsShownOnlyWhileTheGameIsInTheBackground) {
    GameHarness h;
    NotificationSender& sender = InitSender();
    auto record = testing_support::RecordNotifications(sender);
    sender.Send(NotificationSender::UNFINISHED_GAME);
    h.Pause();
    // One second short of the delay; the single second added below makes exactly 3600, so an entry
    // is due at its fire time and not just after it.
    h.clock().Advance(3599);
    h.Step();
    EXPECT_TRUE(record->shown.empty()) << "not yet due";
    h.clock().Advance(1);
    h.Step();
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].id, 10002);
    EXPECT_EQ(record->shown[0].title, "Solitaire");
    EXPECT_EQ(record->shown[0].body, "An unfinished game is waiting for you!");
    EXPECT_TRUE(StoredNotifications().empty()) << "a shown notification leaves the schedule";
    h.Step(5);
    EXPECT_EQ(record->shown.size(), 1u) << "shown once";

    h.Resume();
    // This one has a delay of 10 seconds. In front of the player it leaves the schedule when due
    // without being shown.
    sender.Send(NotificationSender::TEST);
    h.clock().Advance(10);
    h.Step();
    EXPECT_EQ(record->shown.size(), 1u) << "due while the game is in front: the player is here";
    EXPECT_TRUE(StoredNotifications().empty());
}

TEST(NotificationSender, LosingFocusSchedulesBothRemindersAndRegainingItTakesTheShownOnesAway) {
    GameHarness h;
    NotificationSender& sender = InitSender();
    auto record = testing_support::RecordNotifications(sender);
    // Losing focus alone schedules both reminders, the unfinished game first; the test sends
    // nothing itself.
    h.Focus(false);
    const std::vector<Notification> stored = StoredNotifications();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].id, 10002);
    EXPECT_EQ(stored[0].fireTime, kStart + 3600);
    EXPECT_EQ(stored[1].id, 10001);
    EXPECT_EQ(stored[1].fireTime, kStart + 82800);
    h.clock().Advance(3600);
    h.Step();
    ASSERT_EQ(record->shown.size(), 1u);
    // Closing concerns the reminder already shown. The one due after 82800 seconds is still in the
    // schedule and stays there.
    h.Focus(true);
    EXPECT_EQ(record->closed, std::vector<int>{10002});
    EXPECT_EQ(StoredIds(), std::vector<int>{10001}) << "the daily bonus still waits";
}

TEST(NotificationSender, ANotificationThePlayerOpensIsReportedOnceInitHasRun) {
    GameHarness h;
    InitSender().Send(NotificationSender::UNFINISHED_GAME);
    h.Reboot();
    // Fetched after the reboot and left without Init, so whatever happens next rests on the stored
    // schedule alone.
    NotificationSender& sender = *NotificationSender::Instance();
    auto record = testing_support::RecordNotifications(sender);
    h.Pause();
    h.clock().Advance(3600);
    h.Step();
    ASSERT_EQ(record->shown.size(), 1u) << "a reminder from the last run is shown before Init";
    // Makes the recording service report 10002 as opened at the next step.
    record->toOpen = {10002};
    h.Step();
    const std::string report = "============umeng onevent: back_from_notification:10002=============";
    // The opening is held back until Init runs and is reported then, not lost.
    EXPECT_FALSE(h.LogContains(report));
    sender.Init();
    EXPECT_TRUE(h.LogContains(report));
}

TEST(NotificationSender, RemindersDueWhileTheGameWasClosedAreClearedAtTheNextStart) {
    GameHarness h;
    NotificationSender& sender = InitSender();
    sender.Send(NotificationSender::TEST);
    sender.Send(NotificationSender::UNFINISHED_GAME);
    h.Shutdown();
    // After 60 seconds the 10-second reminder is overdue, while the one due at 3600 still lies
    // ahead.
    h.clock().Advance(60);
    h.Boot();
    auto record = testing_support::RecordNotifications(*NotificationSender::Instance());
    EXPECT_EQ(StoredIds(), std::vector<int>{10002});
    h.Pause();
    // Together with the 60 seconds above the clock is now past the fire time, so the remaining
    // reminder appears.
    h.clock().Advance(3600);
    h.Step();
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].id, 10002);
}

TEST(NotificationSender, ADamagedScheduleReadsAsWhatItCanHold) {
    struct Case {
        const char* what;
        const char* stored;
        std::vector<int> ids;
        const char* body;  // of the one kept, if any
    };
    // The first four hold nothing usable and read as empty. Of two entries with one id the later
    // wins, and a time too large for 64 bits does not cost the entry. The plain times equal the
    // boot time plus an hour, so those entries are not cleared as overdue.
    const Case cases[] = {
        {"not JSON", "[{\"id\":", {}, nullptr},
        {"not a list", "{\"id\":10002}", {}, nullptr},
        {"a list of another kind", "[\"10002\"]", {}, nullptr},
        {"an entry without a time", "[{\"id\":10002,\"title\":\"Solitaire\",\"body\":\"b\"}]", {}, nullptr},
        {"an id twice",
         "[{\"id\":10002,\"body\":\"first\",\"fireTime\":1767272400},"
         "{\"id\":10002,\"body\":\"second\",\"fireTime\":1767272400}]",
         {10002},
         "second"},
        {"a time beyond 64 bits", "[{\"id\":10001,\"body\":\"b\",\"fireTime\":1e300}]", {10001}, "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness h;
        // Written before Init, which reads the schedule; the harness is new for each case, so no
        // schedule is loaded yet.
        engine::PlayerPrefs::SetString(NotificationsManager::kScheduleKey, c.stored);
        NotificationSender& sender = InitSender();
        std::vector<int> ids;
        for (const Notification& n : sender.notificationsManager->scheduled()) ids.push_back(n.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(StoredIds(), c.ids) << "the store holds what was read";
        if (c.body) {
            EXPECT_EQ(sender.notificationsManager->scheduled()[0].body, c.body);
        }
    }
}
