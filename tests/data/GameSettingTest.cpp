#include <gtest/gtest.h>

#include "GameHarness.h"
#include "data/GameSetting.h"
#include "data/SoundManager.h"
#include "engine/PlayerPrefs.h"

using testing_support::GameHarness;

TEST(GameSetting, FreshInstallDefaults) {
    GameHarness h;
    auto* s = GameSetting::Instance();
    EXPECT_EQ(s->hint, 1);
    EXPECT_EQ(s->sound, 1);
    EXPECT_EQ(s->cardMode, 1);
    EXPECT_EQ(s->leftHanded, 0);
    EXPECT_EQ(s->backdrop, "BG01");
    EXPECT_EQ(s->cardback, "Card-Back-BG-01");
    EXPECT_EQ(s->style, 0);
    EXPECT_EQ(s->notify, 1);
    EXPECT_EQ(s->rateNotice, 1);
    EXPECT_EQ(s->orientation, 2);
    EXPECT_EQ(s->language, "");
    EXPECT_EQ(SoundManager::Instance()->defaultPath, "Sound/");
}

TEST(GameSetting, EveryFieldIsStoredUnderItsNameAndReloaded) {
    GameHarness h;
    auto* s = GameSetting::Instance();
    s->cardMode = 3;
    s->leftHanded = 1;
    s->lastDailyNotice = "01/01/2026";
    s->Save();
    s->SetLanguage("German");
    h.Reboot();
    s = GameSetting::Instance();
    EXPECT_EQ(s->cardMode, 3);
    EXPECT_EQ(s->leftHanded, 1);
    EXPECT_EQ(s->lastDailyNotice, "01/01/2026");
    EXPECT_EQ(s->language, "German");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cardMode"), 3);
}

TEST(GameSetting, SettingTheSameValueAgainWritesNothing) {
    GameHarness h;
    auto* s = GameSetting::Instance();
    engine::PlayerPrefs::DeleteAll();
    s->SetCardback("Card-Back-BG-01");
    s->SetBackdrop("BG01");
    s->SetLanguage("");
    s->SetOrientation(2);
    s->SetCardFront(0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("cardback"));
    s->SetCardFront(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("style", -1), 1);
}

TEST(GameSetting, FirstDailyNoticeCheckRecordsTodayAndIsNotDue) {
    GameHarness h;
    auto* s = GameSetting::Instance();
    EXPECT_FALSE(s->IsDailyNoticeDue());
    EXPECT_EQ(s->lastDailyNotice, "01/01/2026");
    h.clock().AdvanceDays(1);
    EXPECT_TRUE(s->IsDailyNoticeDue());
    s->MarkDailyNoticeShown();
    EXPECT_FALSE(s->IsDailyNoticeDue());
}
