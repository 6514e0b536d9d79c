/*
 * Drives the backdrop picker with taps in a booted game. The tests put pictures in the data folder
 * or name a backdrop as invitation-only, then open the picker from the options screen and wait in
 * real time for its items to decode. A tap on an item is followed from the picker to the stored
 * setting and, for a picture of the player's own, on to the table's texture and the drawn frame.
 * The folder and the invitation list have to be prepared before OpenPicker.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "OptionsFixture.h"
#include "PictureFiles.h"
#include "data/DataBackdrop.h"
#include "data/DataInvite.h"
#include "data/GameSetting.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "screens/UIAlert.h"
#include "screens/UIBackdrop.h"
#include "screens/UIBackdropItem.h"
#include "screens/UIMessageBoxNY.h"

namespace options_testing {
namespace {

namespace fs = std::filesystem;

class Backdrop : public OptionsTest {
  protected:
    fs::path Folder() const { return fs::path(h.dataDir()) / "BG"; }

    // Pictures are decoded on a worker, in real time: frames a millisecond apart.
    bool UntilDecoded(const std::function<bool()>& condition) {
        return h.RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            30000);
    }
    // Waits for both conditions because neither is enough alone: a picker that is not loading may
    // have no items yet, and one with items may still be adding more.
    UIBackdrop& OpenPicker() {
        OpenOptions();
        TapRow("Looks/Backdrop");
        UIBackdrop& picker = *option().uiBackdrop;
        EXPECT_TRUE(UntilDecoded([&] { return !picker.itemList.empty() && !picker.Loading(); }));
        h.Step(3);
        return picker;
    }
    // A built-in is found by its bare name, such as BG01, and a picture from the folder by its
    // full path. Gives null when nothing matches.
    UIBackdropItem* Item(UIBackdrop& picker, const std::string& name) {
        for (UIBackdropItem* item : picker.itemList)
            if (item->textureName == name) return item;
        return nullptr;
    }
    // A missing item also counts as not locked, so a test that expects false has to check
    // separately that the item exists.
    bool Locked(UIBackdrop& picker, const std::string& name) {
        UIBackdropItem* item = Item(picker, name);
        return item && item->Locked();
    }
    bool Chosen(UIBackdrop& picker, const std::string& name) {
        UIBackdropItem* item = Item(picker, name);
        return item && item->toggle && item->toggle->isOn();
    }
    void TapItem(UIBackdropItem& item) {
        const engine::Vector3 p = item.gameObject().transform().position();
        h.Tap({p.x, p.y});
        h.Step(2);
    }
};

TEST_F(Backdrop, ThePickerListsTheBuiltInsAndEveryReadablePictureScaledDown) {
    Settle();
    fs::create_directories(Folder());
    WritePng(Folder() / "my picture é.png", 300, 200);
    WritePng(Folder() / "huge.png", 12000, 12000);
    WritePng(Folder() / "cut.png", 300, 200);
    // The first 120 bytes still begin like a PNG, so this picture fails later in decoding than
    // notes.png, which is plain text from its first byte.
    fs::resize_file(Folder() / "cut.png", 120);
    std::ofstream(Folder() / "notes.png") << "not a picture";

    UIBackdrop& picker = OpenPicker();
    EXPECT_EQ(picker.itemList.size(), 10u + 2u) << "BG01 to BG02, and the two readable pictures";
    for (const char* bad : {"cut.png", "notes.png"}) {
        EXPECT_EQ(Item(picker, (Folder() / bad).string()), nullptr) << bad;
        EXPECT_TRUE(h.LogContains(bad)) << "left out with a log line";
    }
    UIBackdropItem* huge = Item(picker, (Folder() / "huge.png").string());
    ASSERT_NE(huge, nullptr);
    ASSERT_NE(huge->uiTexture->texture, nullptr);
    EXPECT_LE(std::max(huge->uiTexture->texture->width, huge->uiTexture->texture->height),
              UIBackdrop::kThumbnailSide);

    UIBackdropItem* named = Item(picker, (Folder() / "my picture é.png").string());
    ASSERT_NE(named, nullptr);
    // TapItem hits a screen point, so the item must be scrolled into view before its position is
    // read.
    picker.uiScrollView->SetVerticalNormalizedPosition(0);
    h.Step(2);
    TapItem(*named);
    EXPECT_EQ(GameSetting::Instance()->backdrop, named->textureName);
    // The setting changes with the tap, but the full picture arrives from the worker later. Its
    // texture carries the file name without folder or extension, while the setting holds the whole
    // path.
    EXPECT_TRUE(UntilDecoded([&] {
        const engine::TexturePtr& shown = game().uiBackgroud->texture;
        return shown && shown->name == "my picture é";
    }));
    // With both screens closed only the table can draw the picture, which makes a count of exactly
    // 1 meaningful.
    picker.Close(false);
    option().Close(false);
    h.Step();
    EXPECT_EQ(Drawn("my picture é"), 1) << "the table shows it";
}

TEST_F(Backdrop, AnInvitationBackdropStaysLockedUntilThePlayerInvitesAndThenForGood) {
    DataBackdrop::Instance()->inviteBackdrop = {"BG02"};
    UIBackdrop& picker = OpenPicker();
    UIBackdropItem* locked = Item(picker, "BG02");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Locked(picker, "BG02"));
    EXPECT_FALSE(Locked(picker, "BG03"));

    TapItem(*locked);
    h.RunSeconds(0.5);
    EXPECT_TRUE(game().uiMessageBoxNY->IsShow()) << "asks to invite";
    EXPECT_EQ(GameSetting::Instance()->backdrop, "BG01");
    EXPECT_TRUE(Chosen(picker, "BG01")) << "the stored backdrop stays chosen";

    TapOn("MessageBoxNY/Panel/Confirm");
    h.RunSeconds(1);
    EXPECT_FALSE(DataInvite::Instance()->NeedShowInviteLock());
    EXPECT_FALSE(Locked(picker, "BG02")) << "the open picker unlocks it";
    EXPECT_TRUE(ui().uiAlert->IsShow()) << "and the player is told";
    h.Back();
    h.RunSeconds(0.5);
    EXPECT_TRUE(option().IsShow()) << "the back key closes the message only";
    // This is the item found before the invitation, so the unlock has to change it in place rather
    // than rebuild the list.
    TapItem(*locked);
    EXPECT_EQ(GameSetting::Instance()->backdrop, "BG02");

    h.Reboot();
    // Named again for the new boot, so BG02 would come up locked if the invitation had not been
    // remembered.
    DataBackdrop::Instance()->inviteBackdrop = {"BG02"};
    UIBackdrop& again = OpenPicker();
    EXPECT_TRUE(Item(again, "BG02"));
    EXPECT_FALSE(Locked(again, "BG02"));
}

}  // namespace
}  // namespace options_testing
