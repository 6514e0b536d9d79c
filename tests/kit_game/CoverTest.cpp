// A full-screen ad over the game: the game's own keys wait until it has closed.
#include <gtest/gtest.h>

#include "KitGameFixture.h"
#include "flow/UIControl.h"
#include "kit/network/LocalAdViews.h"
#include "screens/UIHint.h"
#include "screens/UITipQuit.h"
#include "table/MoveHistory.h"

namespace kit_game_testing {
namespace {

using VantorSDK::network::LocalFullScreenView;

// A local full-screen ad is opened over a settled table, and the game's shortcuts are pressed
// while it covers the screen. An idle table, an unchanged move history revision and closed windows
// show that no key got through. After the ad's waiting time the back key closes it, and the hint
// key then works again.
TEST_F(KitGameTest, AFullScreenAdTakesTheKeysOfTheGameUntilItCloses) {
    Settle();
    engine::PixelImage picture;
    picture.width = picture.height = 4;
    picture.pixels.assign(16, 0x336699FFu);
    LocalFullScreenView* view = LocalFullScreenView::Open(picture, false, {});
    ASSERT_NE(view, nullptr);
    h.Step();
    const int revision = MoveHistory::Instance()->revision();
    struct Key {
        engine::Key key;
        bool ctrl;
    };
    // Thirty frames follow each key, so a deal, hint or quit window that began late would still be
    // seen by the checks after the loop.
    for (const Key k : {Key{engine::Key::F2, false}, Key{engine::Key::H, false},
                        Key{engine::Key::Escape, false}, Key{engine::Key::R, true}}) {
        h.PressKey(k.key, k.ctrl);
        h.Step(30);
    }
    EXPECT_TRUE(testing_support::GameIdle()) << "no new deal or restart began";
    EXPECT_EQ(MoveHistory::Instance()->revision(), revision);
    EXPECT_FALSE(game().uiHint->IsShowing());
    EXPECT_FALSE(ui().uiQuitWindow->IsShow()) << "the back key is the ad's alone";

    h.RunSeconds(LocalFullScreenView::kInterstitialSeconds + 0.5);
    h.Back();  // closes the ad once its close button is there
    h.Step(5);
    h.PressKey(engine::Key::H);
    h.Step(5);
    EXPECT_TRUE(game().uiHint->IsShowing()) << "the game's keys work again";
}

}  // namespace
}  // namespace kit_game_testing
