/*
 * Checks the player's settings: their defaults, how they are stored, and how a bad stored value is
 * repaired. Preferences are planted with PlayerPrefs, Reboot() makes the program start over, and
 * the next GameSetting::Instance() reads them. The two table tests then look at three things that
 * must agree: the field, the preference under the same key, and the log. A fresh GameHarness comes
 * first in each test or case, as both the settings and the preferences belong to its run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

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
    // Plain assignments reach the preferences through Save(). SetLanguage comes after that call,
    // so the language survives the reboot only if the setter stores it by itself.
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
    // Wiping the preferences leaves the fields in memory at their defaults. Passing those same
    // values again must therefore find nothing to change, and an absent "cardback" key shows that
    // its setter wrote nothing.
    engine::PlayerPrefs::DeleteAll();
    s->SetCardback("Card-Back-BG-01");
    s->SetBackdrop("BG01");
    s->SetLanguage("");
    s->SetOrientation(2);
    s->SetCardFront(0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("cardback"));
    s->SetCardFront(1);
    // The fallback -1 tells a missing key from a stored number.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("style", -1), 1);
}

TEST(GameSetting, FirstDailyNoticeCheckRecordsTodayAndIsNotDue) {
    GameHarness h;
    auto* s = GameSetting::Instance();
    // With no earlier date stored, the check itself records today and answers false, so a new
    // player gets no notice on the first day. One day later it is due, until MarkDailyNoticeShown
    // moves the date on.
    EXPECT_FALSE(s->IsDailyNoticeDue());
    EXPECT_EQ(s->lastDailyNotice, "01/01/2026");
    h.clock().AdvanceDays(1);
    EXPECT_TRUE(s->IsDailyNoticeDue());
    s->MarkDailyNoticeShown();
    EXPECT_FALSE(s->IsDailyNoticeDue());
}

TEST(GameSetting, AStoredValueTheFieldCannotHoldIsResetToItsDefaultAndStored) {
    struct IntCase {
        const char* key;
        int stored;
        // A pointer to member lets one loop check different fields; the key must name the same
        // setting as the field.
        int GameSetting::*field;
        int read;
    };
    // A number that is not accepted goes back to the default rather than to the nearest accepted
    // one: orientation 99 gives 2, and so does -1. The accepted numbers need not be adjacent, as
    // cardMode takes 1 and 3 but not 2, and rateNotice takes 7 but not 3.
    const IntCase ints[] = {
        {"cardMode", -1, &GameSetting::cardMode, 1},
        {"cardMode", INT_MIN, &GameSetting::cardMode, 1},
        {"cardMode", 2, &GameSetting::cardMode, 1},
        {"cardMode", 3, &GameSetting::cardMode, 3},
        {"orientation", 99, &GameSetting::orientation, 2},
        {"orientation", -1, &GameSetting::orientation, 2},
        {"orientation", 3, &GameSetting::orientation, 2},
        {"orientation", 1, &GameSetting::orientation, 1},
        {"style", 2, &GameSetting::style, 0},
        {"style", 1, &GameSetting::style, 1},
        {"hint", 7, &GameSetting::hint, 1},
        {"leftHanded", -1, &GameSetting::leftHanded, 0},
        {"rateNotice", 3, &GameSetting::rateNotice, 1},
        {"rateNotice", 7, &GameSetting::rateNotice, 7},
        {"inviteNotice", 5, &GameSetting::inviteNotice, 1},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        GameHarness h;
        // The value must be planted before the reboot, because the settings are read when the
        // instance is made afterwards.
        engine::PlayerPrefs::SetInt(c.key, c.stored);
        h.Reboot();
        EXPECT_EQ(GameSetting::Instance()->*c.field, c.read);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key), c.read);
        // The log is looked at after Instance() has loaded the settings, and must name the key
        // exactly when the stored value was replaced.
        EXPECT_EQ(h.LogContains("Setting '" + std::string(c.key) + "'"), c.read != c.stored);
    }

    struct TextCase {
        const char* key;
        std::string stored;
        std::string GameSetting::*field;
        std::string read;
    };
    // BG07 is kept while BG99 falls back to BG01, so a well-formed name is not enough. A cardback
    // that steps out through ".." is refused too. For lastDailyNotice and language the default is
    // the empty text, which is why 13/45/2026 and Klingon both read as empty.
    const TextCase texts[] = {
        {"backdrop", "", &GameSetting::backdrop, "BG01"},
        {"backdrop", "BG\x01", &GameSetting::backdrop, "BG01"},
        {"backdrop", std::string(5000, 'x'), &GameSetting::backdrop, "BG01"},
        {"backdrop", "BG07", &GameSetting::backdrop, "BG07"},
        {"backdrop", "BG99", &GameSetting::backdrop, "BG01"},
        {"backdrop", "/no/such/picture.png", &GameSetting::backdrop, "BG01"},
        {"cardback", "", &GameSetting::cardback, "Card-Back-BG-01"},
        {"cardback", "Card-Back-BG-05", &GameSetting::cardback, "Card-Back-BG-05"},
        {"cardback", "Card-Back-BG-99", &GameSetting::cardback, "Card-Back-BG-01"},
        {"cardback", "../Cards/Card-Front", &GameSetting::cardback, "Card-Back-BG-01"},
        {"lastDailyNotice", "13/45/2026", &GameSetting::lastDailyNotice, ""},
        {"lastDailyNotice", "01/02/2026", &GameSetting::lastDailyNotice, "01/02/2026"},
        {"language", "Klingon", &GameSetting::language, ""},
        {"language", "German", &GameSetting::language, "German"},
    };
    for (const TextCase& c : texts) {
        // Cutting the label to 20 characters keeps the 5000-character case readable in a failure
        // report.
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored.substr(0, 20));
        GameHarness h;
        engine::PlayerPrefs::SetString(c.key, c.stored);
        h.Reboot();
        EXPECT_EQ(GameSetting::Instance()->*c.field, c.read);
        EXPECT_EQ(engine::PlayerPrefs::GetString(c.key), c.read);
        EXPECT_EQ(h.LogContains("Setting '" + std::string(c.key) + "'"), c.read != c.stored);
    }
}

TEST(GameSetting, AValueStoredAsTheOtherKindIsResetToTheDefaultOfItsKind) {
    GameHarness h;
    // Even the text "3", which would be an accepted cardMode as a number, is not converted: the
    // default 1 is taken instead.
    engine::PlayerPrefs::SetString("cardMode", "3");
    engine::PlayerPrefs::SetInt("language", 3);
    h.Reboot();
    EXPECT_EQ(GameSetting::Instance()->cardMode, 1);
    EXPECT_EQ(GameSetting::Instance()->language, "");
    // The fallbacks -1 and "none" differ from the defaults, so these two checks show that each key
    // was rewritten in its own kind and not merely removed.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cardMode", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("language", "none"), "");
    EXPECT_TRUE(h.LogContains("Setting 'cardMode' holds the text 3"));
    EXPECT_TRUE(h.LogContains("Setting 'language' holds the number 3"));
}
