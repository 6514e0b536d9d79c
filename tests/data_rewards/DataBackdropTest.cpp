/*
 * Checks the list of backdrops, built-in and the player's own, and the invite prompt. The player's
 * images are files in the BG folder of the harness's data directory; they are read when
 * DataBackdrop is created and again on RefreshBGData(). The invite test shows that the answer is
 * kept in the settings over a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "GameHarness.h"
#include "data/DataBackdrop.h"
#include "data/DataInvite.h"
#include "data/GameSetting.h"

using testing_support::GameHarness;

namespace fs = std::filesystem;

namespace {
// The content is no real picture, so the listing cannot depend on decoding the file.
void Touch(const fs::path& file) {
    std::ofstream(file) << "image";
}
}  // namespace

TEST(DataBackdrop, ListsTheBuiltInTexturesAndThePlayersImages) {
    GameHarness h;
    const fs::path folder = fs::path(h.dataDir()) / "BG";
    // The nested folder must not appear in the list: the log below reports a length of 2, for the
    // two images.
    fs::create_directories(folder / "nested");
    Touch(folder / "mine.png");
    Touch(folder / "beach.jpg");

    DataBackdrop& backdrop = *DataBackdrop::Instance();
    EXPECT_EQ(DataBackdrop::GetBGDataPath(), folder.string());
    EXPECT_EQ(backdrop.resourcesBackdrop.front(), "BG01");
    EXPECT_TRUE(backdrop.IsInResource("BG10"));
    EXPECT_FALSE(backdrop.IsInResource("bg01"));
    // The paths come back sorted by name, beach before mine, although mine was created first.
    EXPECT_EQ(backdrop.dataPathBackdrop,
              (std::vector<std::string>{(folder / "beach.jpg").string(), (folder / "mine.png").string()}));
    EXPECT_FALSE(backdrop.IsInResource(backdrop.dataPathBackdrop.front()));
    EXPECT_TRUE(h.LogContains("RefreshBGData files length = 2"));

    // A file added later is only looked for after RefreshBGData().
    Touch(folder / "zoo.png");
    backdrop.RefreshBGData();
    EXPECT_EQ(backdrop.dataPathBackdrop.back(), (folder / "zoo.png").string());
    EXPECT_EQ(backdrop.GetSortedCount(), 0);
    // The sorted list is still empty here, so even a built-in name has no index in it.
    EXPECT_EQ(backdrop.IndexOfSortedList("BG01"), -1);
}

TEST(DataBackdrop, AFreshInstallGetsAnEmptyBackdropFolder) {
    GameHarness h;
    EXPECT_TRUE(DataBackdrop::Instance()->dataPathBackdrop.empty());
    EXPECT_TRUE(fs::is_directory(DataBackdrop::GetBGDataPath()));
}

TEST(DataInvite, TheInvitePromptIsOfferedUntilThePlayerInvites) {
    GameHarness h;
    EXPECT_TRUE(DataInvite::Instance()->NeedShowInviteLock());
    DataInvite::Instance()->DidInvite();
    h.Reboot();
    EXPECT_FALSE(DataInvite::Instance()->NeedShowInviteLock());
    EXPECT_EQ(GameSetting::Instance()->inviteNotice, DataInvite::INVITE_NOTICE_OFF);
}
