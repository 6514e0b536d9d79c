// The table's backdrop as the stored setting names it: a built-in texture, a player's own picture
// in the data directory's "BG" folder, or something that may not be shown.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "GameHarness.h"
#include "PictureFiles.h"
#include "data/DataBackdrop.h"
#include "data/GameSetting.h"
#include "engine/Messenger.h"
#include "engine/Scheduler.h"
#include "engine/ui/RawImage.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "services/MessageDefine.h"

namespace fs = std::filesystem;

namespace {

// Runs the game from its loading screen up to a ready table, then changes the stored backdrop and
// looks at the texture on display. The helpers wait for the controller's routines to end, so a
// check made after Choose or Launch sees the settled result and not a picture still being decoded.
class PlayerBackdrop : public ::testing::Test {
  protected:
    static testing_support::GameHarness::Options GameOptions() {
        testing_support::GameHarness::Options options;
        options.registerScenes = RegisterGameScenes;
        options.firstScene = "LoadingScene";
        return options;
    }

    void SetUp() override { Launch(); }

    // Runs the loading screen and the controller's start, until its routines are done.
    void Launch() {
        // The pointer is tested first because there is no controller yet while the loading screen
        // runs.
        ASSERT_TRUE(
            h.RunUntil([] { return GameControl::gameControl && !GameControl::gameControl->gameInit; }, 3000));
        WaitForBackdrop();
    }
    // Steps until the controller's routines, a picture being decoded among them, have ended.
    void WaitForBackdrop() {
        ASSERT_TRUE(h.RunUntil(
            [] {
                // Decoding takes real time on another thread. Without this pause the steps could
                // run out before a large picture is done.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return !engine::Scheduler::IsRunning(GameControl::kRoutineTag);
            },
            60000));
    }
    // Stores the backdrop as the picker does and lets the table follow.
    void Choose(const std::string& backdrop) {
        // The setting is stored before the broadcast, so whoever handles the message finds the new
        // value.
        GameSetting::Instance()->SetBackdrop(backdrop);
        engine::Messenger::Broadcast(MessageDefine::BACKDROP_CHANGED);
        WaitForBackdrop();
    }
    // With no texture on display the check fails and an empty texture is returned, so callers can
    // still read a name and size. Fetch it again after each change of backdrop, as the earlier
    // texture may be gone.
    const engine::Texture& Shown() {
        const engine::TexturePtr& texture = GameControl::gameControl->uiBackgroud->texture;
        EXPECT_TRUE(texture);
        static const engine::Texture none;
        return texture ? *texture : none;
    }
    fs::path Folder() const { return DataBackdrop::GetBGDataPath(); }
    // Lies in the data directory beside BG, so "../outside.png" leads to it from there.
    fs::path Outside() const { return fs::path(h.dataDir()) / "outside.png"; }

    testing_support::GameHarness h{GameOptions()};
};

TEST_F(PlayerBackdrop, ShowsWhatTheSettingMayNameAndRefusesTheRest) {
    // Named means the chosen picture is shown and the setting kept. Default means BG01 is shown
    // and also written to the setting. Previous means the old backdrop stays on display while the
    // setting keeps the name that could not be decoded.
    enum class Shows { Named, Default, Previous };
    const struct {
        const char* scenario;
        // Prepares the files of the case and returns the setting to store. It runs inside the
        // loop, so one case's files are not made until its turn.
        std::function<std::string(const fs::path& folder, const fs::path& outside)> make;  // the setting
        Shows shows;
        const char* texture;  // the texture's name when Named
        int width, height;    // its size when Named
    } cases[] = {
        {"a built-in backdrop", [](const fs::path&, const fs::path&) { return std::string("BG05"); },
         Shows::Named, "BG05", 0, 0},
        {"a picture in BG by its name",
         [](const fs::path& folder, const fs::path&) {
             // The texture is named after the file without its extension, hence "mine".
             WritePng(folder / "mine.png", 64, 32);
             return std::string("mine.png");
         },
         Shows::Named, "mine", 64, 32},
        {"a JPEG in BG by its full path",
         [](const fs::path& folder, const fs::path&) {
             // A full path is accepted here because it lies within BG.
             WriteJpeg(folder / "photo.jpg", 40, 30);
             return (folder / "photo.jpg").string();
         },
         Shows::Named, "photo", 40, 30},
        {"a huge picture, scaled down to the screen's longer side",
         [](const fs::path& folder, const fs::path&) {
             WritePng(folder / "huge.png", 12000, 12000);
             return std::string("huge.png");
         },
         Shows::Named, "huge", 1280, 1280},
        {"a way out of BG",
         [](const fs::path&, const fs::path& outside) {
             // The picture is a good one, so only its place can be the reason to refuse it.
             WritePng(outside, 8, 8);
             return std::string("../outside.png");
         },
         Shows::Default, nullptr, 0, 0},
        {"an absolute path elsewhere",
         [](const fs::path&, const fs::path& outside) {
             WritePng(outside, 8, 8);
             return outside.string();
         },
         Shows::Default, nullptr, 0, 0},
        {"a link in BG that leads out",
         [](const fs::path& folder, const fs::path& outside) {
             // The link itself is in BG and only its target is not, so comparing the path's text
             // would not be enough to refuse it.
             WritePng(outside, 8, 8);
             fs::create_symlink(outside, folder / "link.png");
             return std::string("link.png");
         },
         Shows::Default, nullptr, 0, 0},
        {"a file that is gone", [](const fs::path&, const fs::path&) { return std::string("gone.png"); },
         Shows::Default, nullptr, 0, 0},
        {"a file over the size cap",
         [](const fs::path& folder, const fs::path&) {
             WritePng(folder / "big.png", 8, 8);
             // Grows the file to 33 MiB, 34603008 bytes. The small picture at its start is
             // unchanged, so the size alone decides.
             fs::resize_file(folder / "big.png", std::uintmax_t(33) << 20);
             return std::string("big.png");
         },
         Shows::Default, nullptr, 0, 0},
        {"a file that is no picture",
         [](const fs::path& folder, const fs::path&) {
             std::ofstream(folder / "notes.png") << "not a picture";
             return std::string("notes.png");
         },
         Shows::Previous, nullptr, 0, 0},
        {"a truncated PNG",
         [](const fs::path& folder, const fs::path&) {
             WritePng(folder / "cut.png", 64, 64);
             // The first half still begins like a PNG, so the name and the size raise no objection
             // and the failure comes from decoding.
             fs::resize_file(folder / "cut.png", fs::file_size(folder / "cut.png") / 2);
             return std::string("cut.png");
         },
         Shows::Previous, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        // Each case starts from BG03, which is neither the default nor a name used by a case, so
        // the three outcomes can be told apart.
        Choose("BG03");
        const std::string stored = c.make(Folder(), Outside());
        Choose(stored);
        const engine::Texture& shown = Shown();
        switch (c.shows) {
            case Shows::Named:
                EXPECT_EQ(shown.name, c.texture);
                // A width of 0 in the table means that the size is not checked.
                if (c.width) {
                    EXPECT_EQ(std::pair(shown.width, shown.height), std::pair(c.width, c.height));
                }
                EXPECT_EQ(GameSetting::Instance()->backdrop, stored);
                break;
            case Shows::Default:
                EXPECT_EQ(shown.name, "BG01");
                EXPECT_EQ(GameSetting::Instance()->backdrop, "BG01");
                break;
            case Shows::Previous:
                EXPECT_EQ(shown.name, "BG03");
                EXPECT_EQ(GameSetting::Instance()->backdrop, stored);
                break;
        }
        // Clears the outside picture between cases. The error-code form does not throw, and many
        // cases never made the file.
        std::error_code ignored;
        fs::remove(Outside(), ignored);
    }
}

TEST_F(PlayerBackdrop, APlayersPictureShowsAgainAtTheNextStartAfterAQuitWhileDecoding) {
    WritePng(Folder() / "mine.png", 6000, 3000);
    // Choose is not used here because it would wait for the decoding to end. A single step lets
    // the game react to the message, and the reboot follows at once.
    GameSetting::Instance()->SetBackdrop("mine.png");
    engine::Messenger::Broadcast(MessageDefine::BACKDROP_CHANGED);
    h.Step();
    h.Reboot();
    Launch();
    EXPECT_EQ(Shown().name, "mine");
    // The longer side is brought to 1280 and the shape kept: 6000 / 1280 = 4.6875, and 3000 /
    // 4.6875 = 640.
    EXPECT_EQ(std::pair(Shown().width, Shown().height), std::pair(1280, 640));
    EXPECT_EQ(GameSetting::Instance()->backdrop, "mine.png");
}

TEST_F(PlayerBackdrop, ABuiltInBackdropChosenWhileAPictureIsDecodingStays) {
    WritePng(Folder() / "mine.png", 6000, 3000);
    GameSetting::Instance()->SetBackdrop("mine.png");
    engine::Messenger::Broadcast(MessageDefine::BACKDROP_CHANGED);
    // One step lets the first choice get under way before the second replaces it.
    h.Step();
    // Waits until the routines have ended, so a late result for mine.png would already have
    // covered BG02 when the name is checked.
    Choose("BG02");
    EXPECT_EQ(Shown().name, "BG02");
}

}  // namespace
