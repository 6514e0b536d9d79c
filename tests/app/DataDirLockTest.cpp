/*
 * Checks that a data directory has one holder at a time, within one process and between two, and
 * that the lock ends with its holder, whether destroyed or killed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "app/DataDirLock.h"

namespace {

namespace fs = std::filesystem;
using State = DataDirLock::State;

class DataDirLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("solitaire_lock_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(DataDirLockTest, OneHolderAtATimeUntilItLetsGo) {
    auto first = std::make_unique<DataDirLock>(dir_.string());
    EXPECT_EQ(first->state(), State::Held);
    // This temporary dies at the end of the statement, so it cannot disturb the checks that
    // follow.
    EXPECT_EQ(DataDirLock(dir_.string()).state(), State::Taken);
    first.reset();
    EXPECT_EQ(DataDirLock(dir_.string()).state(), State::Held);
}

TEST_F(DataDirLockTest, AKilledHolderLeavesNoStaleLock) {
    // The child sends one byte after trying the lock, so the parent does not test the directory
    // too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataDirLock lock(dir_.string());
        char held = lock.state() == State::Held ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        for (;;) pause();
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking for ever.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(DataDirLock(dir_.string()).state(), State::Taken);
    kill(child, SIGKILL);
    int status = 0;
    // kill only sends the signal; waiting makes sure the child is gone before the lock is tried
    // again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(DataDirLock(dir_.string()).state(), State::Held);
}

}  // namespace
