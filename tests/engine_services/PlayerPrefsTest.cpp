/*
 * Checks that PlayerPrefs keeps its integers and texts in the SQLite file prefs.db through
 * restarts, sudden deaths, damage and disks that refuse to write. A value that is set can be read
 * back at once; Save asks for a commit, Flush tells whether it reached the disk, and stopping the
 * engine commits what remains. The tests therefore stop the engine before they touch its files and
 * start it again to see what was kept. Deaths are played out in a forked child, and a full disk by
 * a limit on file size.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"

using engine::PlayerPrefs;
using engine_services_test::ServiceTest;
namespace fs = std::filesystem;

namespace {

struct PlayerPrefsTest : ::testing::Test, ServiceTest {
    // Stopping commits the pending values and starting reads the file again, so what a test sees
    // afterwards has come from the disk.
    void Restart() {
        StopEngine();
        StartEngine();
    }
    // Runs the body in a child process on this data directory, which then ends at once, shutting
    // nothing down, as a killed program would; then starts the engine again here.
    void InAProcessThatDies(const std::function<void()>& body) {
        // The engine must be down before the fork: an open SQLite connection may not be carried
        // into a child, and threads do not survive there. Stopping also commits what the test has
        // set so far, so the child finds it in the file.
        StopEngine();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StartEngine();
            body();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Shows only that the child came to its end without a crash. An expectation that failed in
        // the body would still exit with 0, so the tests look at the results here in the parent.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        StartEngine();
    }
    // The names of the files moved aside as corrupt, in order.
    std::vector<std::string> MovedAside() const {
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(data())) {
            const std::string name = entry.path().filename().string();
            // The journal files moved along with a database share its name and are left out, so
            // one corrupt database counts once.
            if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                aside.push_back(name);
        }
        // A directory is listed in no fixed order. The test of corrupt files takes the last name
        // as the newest.
        std::sort(aside.begin(), aside.end());
        return aside;
    }
};

// A second connection to the database, as another program would hold it.
class OtherConnection {
  public:
    explicit OtherConnection(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    // Closing rolls back a transaction still open and so gives up its lock.
    ~OtherConnection() { sqlite3_close(db_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The stored integer under the key, if the file holds one.
    std::optional<int> StoredInt(const std::string& key) {
        sqlite3_stmt* s = nullptr;
        std::optional<int> value;
        // If this fails, the statement stays null, which sqlite3_finalize accepts, and the result
        // is empty, as for a key that is not there.
        if (sqlite3_prepare_v2(db_, "SELECT int_value FROM prefs WHERE key = ?1", -1, &s, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int(s, 0);
        }
        // Needed on every path: an unfinished statement would keep its read open, go on seeing the
        // old state of the file and stop the connection from closing.
        sqlite3_finalize(s);
        return value;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Files of this process cannot grow past the given size while this lives, as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default this signal kills a process that writes past the limit. Ignored, it lets the
        // write fail with an error, which the store then has to handle.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit is lowered; a process without privileges could not raise the hard
        // one again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes first, so no write can meet it once the signal has its old effect back.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

// Permissions do not stop root; cases that rely on them are skipped there.
bool PermissionsBite() {
    return geteuid() != 0;
}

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
    InAProcessThatDies([] {
        PlayerPrefs::SetInt("saved", 1);
        PlayerPrefs::SetString("savedText", "yes");
        PlayerPrefs::Save();
        // Brings the commit to its end before the process dies. The two values set afterwards have
        // no Save, so the parent must find 1 under "saved", not 3.
        PlayerPrefs::Flush();
        PlayerPrefs::SetInt("unsaved", 2);
        PlayerPrefs::SetInt("saved", 3);
    });
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("savedText"), "yes");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, ATransactionCommitsOnceAtItsOutermostEnd) {
    InAProcessThatDies([] {
        {
            PlayerPrefs::Transaction outer;
            PlayerPrefs::SetInt("first", 1);
            {
                // The end of the inner transaction commits nothing by itself; its value goes to
                // the disk with the outer one.
                PlayerPrefs::Transaction inner;
                PlayerPrefs::SetInt("second", 2);
            }
            PlayerPrefs::Save();  // put off: the outer transaction is still open
            PlayerPrefs::SetInt("third", 3);
        }
        // Set outside a transaction, but the only Save after it falls within one that never ends,
        // so this value is lost as well.
        PlayerPrefs::SetInt("late", 4);
        PlayerPrefs::Transaction open;
        PlayerPrefs::SetInt("unfinished", 5);
        PlayerPrefs::Save();
        PlayerPrefs::Flush();
        _exit(0);  // with the transaction still open
    });
    EXPECT_EQ(PlayerPrefs::GetInt("first"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("second"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("third"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("late"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unfinished"));
}

TEST_F(PlayerPrefsTest, EveryTransactionReachesTheDiskWhole) {
    InAProcessThatDies([] {
        // Each transaction writes the same number under two keys, so a commit cut in half would
        // show as a pair that does not match.
        for (int i = 1; i <= 50000; ++i) {
            PlayerPrefs::Transaction move;
            PlayerPrefs::SetInt("move", i);
            PlayerPrefs::SetString("moveText", std::to_string(i));
            // Removes the pair just set as well, so 1000, 2000 and so on may never be found on the
            // disk.
            if (i % 1000 == 0) PlayerPrefs::DeleteAll();
        }
        // Ends while commits are still on their way.
    });
    // Which transaction was the last to arrive depends on timing. The defaults 0 and "0" match
    // each other, for a death while the store was empty.
    const int move = PlayerPrefs::GetInt("move", 0);
    EXPECT_EQ(PlayerPrefs::GetString("moveText", "0"), std::to_string(move));
    EXPECT_TRUE(move == 0 || move % 1000 != 0)
        << move << ": a transaction that ends in DeleteAll leaves nothing";
}

TEST_F(PlayerPrefsTest, ASaveIsOnDiskOnceTheNextFrameStartsAndOneOnPausingWithinItsFrame) {
    struct SavesOnPause : engine::Behaviour {
        void OnApplicationPause(bool paused) override {
            // Stores 1 on a pause, the same value that the other case saves, so one check below
            // serves both.
            PlayerPrefs::SetInt("saved", paused);
            PlayerPrefs::Save();
        }
    };
    for (bool pausing : {false, true}) {
        SCOPED_TRACE(pausing ? "saved on pausing" : "saved between frames");
        // Clears the 1 left by the first pass, which could otherwise pass for a save in the
        // second.
        PlayerPrefs::DeleteAll();
        InAProcessThatDies([&] {
            engine->RunFrame();
            if (pausing) {
                engine::GameObject::Create("saver")->AddComponent<SavesOnPause>();
                engine::PlatformEvent paused;
                // Only queued here: the frame run below delivers it, so the save is made inside
                // that frame and must be on disk before the frame returns.
                paused.type = engine::PlatformEvent::Type::Paused;
                platform.Push(paused);
            } else {
                PlayerPrefs::SetInt("saved", 1);
                PlayerPrefs::Save();
            }
            // In the case without a pause, the start of this frame is what has to finish the save
            // made before it.
            engine->RunFrame();
        });
        EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    }
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneKindAndOtherKindsReadAsDefault) {
    PlayerPrefs::SetInt("number", 5);
    PlayerPrefs::SetString("text", "five");
    PlayerPrefs::SetString("changed", "was text");
    PlayerPrefs::SetInt("changed", -7);
    // The same checks run on the values in memory and then, after the Restart at the end of the
    // first pass, on those read from the file.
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
    // No Save follows, so the deletion reaches the file only when Restart stops the engine.
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    // Set after DeleteAll and before any commit: the order must be kept, or the deletion would
    // take this value too.
    PlayerPrefs::SetString("after", "x");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetString("after"), "x");
}

TEST_F(PlayerPrefsTest, KeysAndTextsAreStoredVerbatim) {
    const std::vector<std::string> keys = {
        "it's", "say \"hi\"", "x'); DROP TABLE prefs; --", "ключ", "钥匙 键", "🂡 ace", " padded ", "",
    };
    // Each value contains its own key, so two keys mixed up or altered in storage would show.
    for (const std::string& key : keys) PlayerPrefs::SetString(key, "value of " + key);
    PlayerPrefs::Save();
    Restart();
    for (const std::string& key : keys) EXPECT_EQ(PlayerPrefs::GetString(key), "value of " + key) << key;
}

TEST_F(PlayerPrefsTest, ACorruptDatabaseIsMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& data) {
             // Spoils the file from its first byte, so it cannot be taken for a database at all;
             // the journal beside it is spoilt too.
             engine_services_test::WriteFile(data / "prefs.db", std::string(4096, '\x5a') + "not a database");
             engine_services_test::WriteFile(data / "prefs.db-wal", "garbage journal");
         }},
        {"a damaged page",
         [](const fs::path& data) {
             std::fstream file(data / "prefs.db", std::ios::in | std::ios::out | std::ios::binary);
             // Leaves the first 4096 bytes with the header whole, so the file still looks like a
             // database and the damage lies further in.
             file.seekp(4096);
             file << std::string(4096, '\x5a');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        // Over 20000 bytes of text, so the file reaches well past the 8192 bytes that the second
        // case touches.
        for (int i = 0; i < 200; ++i)
            PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
        StopEngine();
        const std::vector<std::string> before = MovedAside();
        c.damage(data());
        // Taken before the start, to show later that the file was moved aside as it was and not
        // rewritten.
        const auto damagedSize = fs::file_size(data() / "prefs.db");
        StartEngine();
        EXPECT_TRUE(PlayerPrefs::IsPersistent());
        EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
        std::vector<std::string> aside = MovedAside();
        // The files moved by earlier cases stay in the directory, and their log lines stay too, so
        // both counts grow by one with each case.
        ASSERT_EQ(aside.size(), before.size() + 1);
        const std::string moved = aside.back();
        EXPECT_EQ(fs::file_size(data() / moved), damagedSize);
        EXPECT_EQ(LogCount("moved the corrupt database to"), int(before.size()) + 1);

        PlayerPrefs::SetInt("coins", 10);
        PlayerPrefs::Save();
        EXPECT_TRUE(PlayerPrefs::Flush());
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    }
    // The first case's journal was kept beside its database under the matching name, with all its
    // 15 bytes.
    EXPECT_EQ(fs::file_size(data() / (MovedAside()[0] + "-wal")), std::string("garbage journal").size());
}

TEST_F(PlayerPrefsTest, ADatabaseThatCannotBeUsedIsKeptAndTheSessionRunsInMemory) {
    struct Case {
        const char* name;
        bool needsPermissions;
        bool readsStored;  // the stored values can still be read
        // The first spoils the data directory and the second puts it back exactly. Both run while
        // the engine is stopped.
        std::function<void(const fs::path&)> block, unblock;
    };
    // These live outside the cases, because what a block sets up must last until its unblock,
    // across the whole session between them.
    std::unique_ptr<OtherConnection> other;
    std::unique_ptr<FileSizeLimit> limit;
    const Case cases[] = {
        {"a directory where the journal should be", false, false,
         [](const fs::path& data) { fs::create_directory(data / "prefs.db-wal"); },
         [](const fs::path& data) { fs::remove(data / "prefs.db-wal"); }},
        {"a directory in place of the database", false, false,
         [](const fs::path& data) {
             fs::rename(data / "prefs.db", data / "kept.db");
             fs::create_directory(data / "prefs.db");
         },
         [](const fs::path& data) {
             fs::remove(data / "prefs.db");
             fs::rename(data / "kept.db", data / "prefs.db");
         }},
        {"another connection holding the write lock", false, true,
         [&](const fs::path& data) {
             other = std::make_unique<OtherConnection>(data / "prefs.db");
             // With a write-ahead journal others can still read during an exclusive transaction,
             // so this is the one case where the stored 7 is seen.
             ASSERT_TRUE(other->Exec("BEGIN EXCLUSIVE"));
         },
         [&](const fs::path&) { other.reset(); }},
        {"a full disk before the database exists", false, false,
         [&](const fs::path& data) {
             // The stored database is put aside, so the engine must create a new one and fails at
             // its first byte.
             fs::rename(data / "prefs.db", data / "kept.db");
             limit = std::make_unique<FileSizeLimit>(0);
         },
         [&](const fs::path& data) {
             limit.reset();
             // Clears what the failed creation may have left, so that the kept database can take
             // its name back without a foreign journal beside it. Removing a file that is not
             // there is no error.
             for (const char* suffix : {"", "-wal", "-shm"})
                 fs::remove(data / ("prefs.db" + std::string(suffix)));
             fs::rename(data / "kept.db", data / "prefs.db");
         }},
        {"a read-only database", true, false,
         [](const fs::path& data) { fs::permissions(data / "prefs.db", fs::perms::owner_read); },
         [](const fs::path& data) {
             fs::permissions(data / "prefs.db", fs::perms::owner_read | fs::perms::owner_write);
         }},
        {"a read-only data directory", true, false,
         [](const fs::path& data) {
             fs::rename(data / "prefs.db", data / "kept.db");
             // Without write permission on the directory no file can be created in it, and the
             // database has been moved away.
             fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
         },
         [](const fs::path& data) {
             fs::permissions(data, fs::perms::owner_all);
             fs::rename(data / "kept.db", data / "prefs.db");
         }},
    };
    // The value that must come through every case below unchanged.
    PlayerPrefs::SetInt("coins", 7);
    StopEngine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsPermissions && !PermissionsBite()) {
            std::cout << "[ SKIPPED  ] " << c.name << ": permissions do not stop root\n";
            continue;
        }
        // The log runs on through the restarts, so each case compares with the count before it.
        const int logged = LogCount("preferences are kept in memory for this session");
        c.block(data());
        StartEngine();
        EXPECT_FALSE(PlayerPrefs::IsPersistent());
        EXPECT_EQ(LogCount("preferences are kept in memory for this session"), logged + 1);
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), c.readsStored ? 7 : 0);
        PlayerPrefs::SetInt("coins", 99);
        PlayerPrefs::SetString("name", "Ada");
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 99);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
        PlayerPrefs::Save();
        // Values held only in memory must not be reported as saved.
        EXPECT_FALSE(PlayerPrefs::Flush());
        StopEngine();
        c.unblock(data());

        StartEngine();
        EXPECT_TRUE(PlayerPrefs::IsPersistent()) << "the file is tried again at the next start";
        // The 7 from before and not the 99 of the blocked session, whose values ended with it.
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
        EXPECT_FALSE(PlayerPrefs::HasKey("name"));
        // A file that cannot be used for now is not taken for a corrupt one.
        EXPECT_TRUE(MovedAside().empty());
        StopEngine();
    }
    // The loop leaves the engine stopped; the test ends with it running, as it began.
    StartEngine();
}

TEST_F(PlayerPrefsTest, ACorruptDatabaseThatCannotBeMovedIsKeptAndTheSessionRunsInMemory) {
    if (!PermissionsBite()) GTEST_SKIP() << "permissions do not stop root";
    StopEngine();
    const std::string garbage = std::string(4096, '\x5a') + "not a database";
    engine_services_test::WriteFile(data() / "prefs.db", garbage);
    // Moving a file needs write permission on its directory, so the corrupt database can be read
    // but not renamed.
    fs::permissions(data(), fs::perms::owner_read | fs::perms::owner_exec);
    StartEngine();
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    // Given back once the start is over, so that the directory can be changed and cleaned up
    // again.
    fs::permissions(data(), fs::perms::owner_all);
    EXPECT_EQ(LogCount("moved the corrupt database"), 0);
    EXPECT_EQ(LogCount("preferences are kept in memory for this session"), 1);
    PlayerPrefs::SetInt("coins", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(fs::file_size(data() / "prefs.db"), garbage.size());
}

TEST_F(PlayerPrefsTest, ACommitThatFailsIsNotReportedSavedAndIsRetried) {
    PlayerPrefs::SetInt("coins", 1);
    PlayerPrefs::Save();
    ASSERT_TRUE(PlayerPrefs::Flush());
    // Looks at the file from outside, because PlayerPrefs itself would answer with the values it
    // holds in memory.
    OtherConnection disk(data() / "prefs.db");
    {
        // The text of 256 KiB cannot fit into files of at most 64 KiB, so the commit that carries
        // it must fail.
        FileSizeLimit full(64 * 1024);
        PlayerPrefs::SetInt("coins", 2);
        PlayerPrefs::SetString("backdrop", std::string(256 * 1024, 'b'));
        PlayerPrefs::Save();
        EXPECT_FALSE(PlayerPrefs::Flush());
        {
            // The end of this transaction asks for another commit, which has to carry the failed
            // values as well and so fails again.
            PlayerPrefs::Transaction move;
            PlayerPrefs::SetInt("moves", 3);
        }
        EXPECT_FALSE(PlayerPrefs::Flush()) << "tried again with the next save";
        EXPECT_EQ(disk.StoredInt("coins"), 1) << "nothing of a failed commit reaches the disk";
        EXPECT_FALSE(disk.StoredInt("moves"));
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
        EXPECT_EQ(PlayerPrefs::GetString("backdrop").size(), 256u * 1024);
        EXPECT_EQ(LogCount("cannot save to"), 1) << "a failing store is logged once";
    }
    // No new Save comes before this: the values of the failed commits are still pending and go
    // through once the limit is lifted.
    EXPECT_TRUE(PlayerPrefs::Flush());
    EXPECT_EQ(disk.StoredInt("coins"), 2);
    EXPECT_EQ(disk.StoredInt("moves"), 3);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("backdrop").size(), 256u * 1024);
    EXPECT_EQ(LogCount("cannot save to"), 1);
}

}  // namespace
