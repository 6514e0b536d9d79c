// The game's reminders: scheduled when the player leaves a game in progress, cancelled on return
// and by a win.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GameHarness.h"
#include "GameIdle.h"
#include "RecordingNotificationService.h"
#include "StoredNotifications.h"
#include "engine/Clock.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "services/NotificationSender.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/CardSlot.h"

namespace {

// Compared with both the stored body and the shown body, so it must match the localized text word
// for word.
constexpr const char* kUnfinishedGameText = "An unfinished game is waiting for you!";

// Each test starts a fresh harness running the game's own scenes, then reads the schedule back
// from the preference store instead of asking the manager, so a reminder counts only once it is
// stored.
class Reminders : public ::testing::Test {
  protected:
    static testing_support::GameHarness::Options GameOptions() {
        testing_support::GameHarness::Options options;
        options.registerScenes = RegisterGameScenes;
        options.firstScene = "LoadingScene";
        return options;
    }
    GameControl& game() { return *GameControl::gameControl; }
    // Runs until the first deal lies on the table and the table is idle.
    void Settle() {
        // ASSERT_TRUE can only be used in a function returning void, so Settle reports a timeout
        // through gtest and not through a result.
        ASSERT_TRUE(h.RunUntil(testing_support::GameIdle, 3000));
        h.Step(30);
    }
    // The unfinished-game reminder in the stored schedule, if any.
    std::optional<NotificationsManager::Notification> Unfinished() {
        // Returns the first entry with this id. Later entries with the same id would go unnoticed
        // here.
        for (const auto& n : testing_support::StoredNotifications())
            if (n.id == NotificationSender::UNFINISHED_GAME) return n;
        return std::nullopt;
    }
    // Every card on its foundation: the game is won at the next test.
    void LayOutAWin() {
        // Stock, draw pile, foundations and columns together hold whatever is on the table. All
        // are emptied before any card is placed, so that no card ends up in two piles.
        std::vector<CardSlot*> piles{game().cardDeck, game().cardDraw};
        piles.insert(piles.end(), game().cardSiteList.begin(), game().cardSiteList.end());
        piles.insert(piles.end(), game().cardAnchorList.begin(), game().cardAnchorList.end());
        for (CardSlot* pile : piles) pile->Clear();
        for (int suit = 0; suit < 4; ++suit) {
            std::vector<CardBase*> run;
            for (int rank = 1; rank <= 13; ++rank) {
                // Relies on the deck being ordered by suit, then by rank from the ace: suit 2,
                // rank 5 is index 2 * 13 + 5 - 1 = 30, and the last king is 51.
                CardBase* card = game().deck[size_t(suit * 13 + rank - 1)];
                card->Flip(true, false);
                run.push_back(card);
            }
            game().cardSiteList[size_t(suit)]->AddCards(run, -1);
        }
    }

    testing_support::GameHarness h{GameOptions()};
};

TEST_F(Reminders, PausingAGameInProgressSchedulesTheReminderAnHourAheadAndResumingCancelsIt) {
    Settle();
    h.Pause();
    const std::optional<NotificationsManager::Notification> reminder = Unfinished();
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->title, "Solitaire");
    EXPECT_EQ(reminder->body, kUnfinishedGameText);
    // Exact equality holds because the harness clock moves only when the test runs or advances it,
    // and nothing does so between the pause and this line.
    EXPECT_EQ(reminder->fireTime, engine::Clock::UnixSeconds() + 3600);
    h.Resume();
    EXPECT_FALSE(Unfinished());
}

TEST_F(Reminders, AnHourInTheBackgroundShowsOneReminderWithTheLocalizedText) {
    Settle();
    // The recording service has to be in place before the reminder falls due. The record is shared
    // with the service, so the test can still read it afterwards.
    auto record = testing_support::RecordNotifications(*NotificationSender::Instance());
    h.Pause();
    // Lands exactly on the fire time, 3600 seconds after the pause. The game stays paused, since
    // resuming would cancel the reminder before it could be shown.
    h.clock().Advance(3600);
    h.Step(3);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].id, NotificationSender::UNFINISHED_GAME);
    EXPECT_EQ(record->shown[0].body, kUnfinishedGameText);
}

TEST_F(Reminders, TheBackKeyDuringAGameSchedulesTheReminder) {
    Settle();
    h.Back();
    h.Step();
    const std::optional<NotificationsManager::Notification> reminder = Unfinished();
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->fireTime, engine::Clock::UnixSeconds() + 3600);
}

TEST_F(Reminders, AWinCancelsThePendingReminder) {
    Settle();
    // Nothing has paused the game, so the reminder is sent by hand. Finding it stored first shows
    // that its later absence comes from the win.
    NotificationSender::Instance()->Send(NotificationSender::UNFINISHED_GAME);
    ASSERT_TRUE(Unfinished());
    LayOutAWin();
    // No frame runs between this call and the next check, so the reminder has to be gone by the
    // time the win check returns.
    ASSERT_TRUE(game().CheckGameWin());
    EXPECT_FALSE(Unfinished());
}

}  // namespace
