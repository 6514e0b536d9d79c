/*
 * Makes the preference database impossible to open and counts how often the player is warned. The
 * file is swapped for a directory of the same name between a shutdown and a boot, then put back.
 * The count is taken frame by frame, so an alert that closes and opens again is noticed too.
 */
#include <filesystem>

#include "PromptsFixture.h"
#include "engine/ui/Label.h"
#include "screens/UIAlert.h"

namespace prompts_testing {
namespace {

namespace fs = std::filesystem;

class UnsavedProgress : public PromptsTest {
  protected:
    // Steps the frames, counting the times the alert opens.
    int AlertOpeningsOver(int frames) {
        int openings = 0;
        for (int i = 0; i < frames; ++i) {
            h.Step();
            // The control object may not exist yet in the first frames after a boot.
            bool shown = UIControl::uiControl && ui().uiAlert->IsShow();
            // Counts only the change from hidden to shown: hidden, shown, shown, hidden, shown
            // gives 2.
            openings += shown && !alertShown_;
            alertShown_ = shown;
        }
        return openings;
    }
    // Boots again with a directory where the preference database should be, or with it back.
    void RebootWithTheDatabase(bool blocked) {
        // The game has to be down before its database file is moved. The remembered alert state
        // goes with it, since the next boot starts with a closed alert.
        h.Shutdown();
        alertShown_ = false;
        const fs::path data = h.dataDir();
        if (blocked) {
            fs::rename(data / "prefs.db", data / "kept.db");
            fs::create_directory(data / "prefs.db");
        } else {
            // The directory must go first, because a file cannot be renamed onto a directory.
            fs::remove(data / "prefs.db");
            fs::rename(data / "kept.db", data / "prefs.db");
        }
        h.Boot();
    }

  private:
    bool alertShown_ = false;
};

TEST_F(UnsavedProgress, ThePlayerIsToldOnceWhenProgressCannotBeSaved) {
    EXPECT_EQ(AlertOpeningsOver(300), 0) << "a working store says nothing";

    RebootWithTheDatabase(true);
    EXPECT_EQ(AlertOpeningsOver(300), 1);
    ASSERT_TRUE(ui().uiAlert->IsShow());
    EXPECT_EQ(ui().uiAlert->title->text(),
              "Your progress can't be saved right now. It will be kept for this session.");
    EXPECT_FALSE(Shown("Alert/Panel/Cancel"));
    TapOn("Alert/Panel/Confirm");
    h.Pause();
    h.Resume();
    h.PressKey(engine::Key::F2);
    Settle();
    EXPECT_FALSE(ui().uiAlert->IsShow());
    EXPECT_EQ(AlertOpeningsOver(300), 0) << "once in a session";

    RebootWithTheDatabase(false);
    EXPECT_EQ(AlertOpeningsOver(300), 0) << "the next start uses the file again";
}

}  // namespace
}  // namespace prompts_testing
