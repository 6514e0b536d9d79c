#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/PlayerPrefs.h"

using engine::PlayerPrefs;
using engine_services_test::ServiceTest;
namespace fs = std::filesystem;

namespace {

struct PlayerPrefsTest : ::testing::Test, ServiceTest {
    void Restart() {
        StopEngine();
        StartEngine();
    }
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartSavedOrNot) {
    PlayerPrefs::SetInt("coins", 120);
    PlayerPrefs::SetString("name", "Ada");
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("coins", 130);  // committed when the engine ends
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 130);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 130);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_TRUE(fs::exists(data() / "prefs.db"));
}

TEST_F(PlayerPrefsTest, AProcessThatDiesKeepsOnlySavedValues) {
    StopEngine();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StartEngine();
        PlayerPrefs::SetInt("saved", 1);
        PlayerPrefs::SetString("savedText", "yes");
        PlayerPrefs::Save();
        PlayerPrefs::SetInt("unsaved", 2);
        PlayerPrefs::SetInt("saved", 3);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    StartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("savedText"), "yes");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, ATransactionCommitsOnceAtItsOutermostEnd) {
    StopEngine();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StartEngine();
        {
            PlayerPrefs::Transaction outer;
            PlayerPrefs::SetInt("first", 1);
            {
                PlayerPrefs::Transaction inner;
                PlayerPrefs::SetInt("second", 2);
            }
            PlayerPrefs::Save();  // put off: the outer transaction is still open
            PlayerPrefs::SetInt("third", 3);
        }
        PlayerPrefs::SetInt("late", 4);
        PlayerPrefs::Transaction open;
        PlayerPrefs::SetInt("unfinished", 5);
        PlayerPrefs::Save();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    StartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("first"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("second"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("third"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("late"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unfinished"));
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneKindAndOtherKindsReadAsDefault) {
    PlayerPrefs::SetInt("number", 5);
    PlayerPrefs::SetString("text", "five");
    PlayerPrefs::SetString("changed", "was text");
    PlayerPrefs::SetInt("changed", -7);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after a restart");
        EXPECT_EQ(PlayerPrefs::GetInt("number", 1), 5);
        EXPECT_EQ(PlayerPrefs::GetString("number", "none"), "none");
        EXPECT_EQ(PlayerPrefs::GetString("text", "none"), "five");
        EXPECT_EQ(PlayerPrefs::GetInt("text", 1), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("changed", 1), -7);
        EXPECT_EQ(PlayerPrefs::GetString("changed", "none"), "none");
        EXPECT_EQ(PlayerPrefs::GetInt("absent", 9), 9);
        Restart();
    }
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheDisk) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("after", "x");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetString("after"), "x");
}

TEST_F(PlayerPrefsTest, KeysAndTextsAreStoredVerbatim) {
    const std::vector<std::string> keys = {
        "it's", "say \"hi\"", "x'); DROP TABLE prefs; --", "ключ", "钥匙 键", "🂡 ace", " padded ", "",
    };
    for (const std::string& key : keys) PlayerPrefs::SetString(key, "value of " + key);
    PlayerPrefs::Save();
    Restart();
    for (const std::string& key : keys) EXPECT_EQ(PlayerPrefs::GetString(key), "value of " + key) << key;
}

TEST_F(PlayerPrefsTest, ACorruptDatabaseIsMovedAsideAndReplaced) {
    StopEngine();
    const std::string garbage = std::string(4096, '\x5a') + "not a database";
    engine_services_test::WriteFile(data() / "prefs.db", garbage);
    engine_services_test::WriteFile(data() / "prefs.db-wal", "garbage journal");
    StartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 4), 4);
    EXPECT_GE(LogCount("prefs.db"), 1);

    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(data()))
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
            aside.push_back(entry.path().filename().string());
    std::sort(aside.begin(), aside.end());
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(fs::file_size(data() / aside[0]), garbage.size());
    EXPECT_EQ(fs::file_size(data() / (aside[0] + "-wal")), std::string("garbage journal").size());

    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
}

}  // namespace
