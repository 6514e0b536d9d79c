// Self-promotion in the running game: the promotion icon on the bar and the full-screen window.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../flow/FlowFixture.h"
#include "KitFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "flow/UIControl.h"
#include "kit/AdInit.h"
#include "kit/AdSdk.h"
#include "kit/AssetDownloader.h"
#include "kit/SelfAd.h"
#include "kit/SelfAdInterstitial.h"
#include "kit/SelfAdWrapper.h"
#include "kit/UIAdIconNewGame.h"
#include "screens/UIBottom.h"

namespace kit_selfad_test {
namespace {

using namespace VantorSDK;

std::string Sample(const std::string& path) {
    return kit_test::ReadFile(std::string(KIT_SAMPLE_DIR) + "/" + path);
}

// Runs the whole game next to a server that already holds the configuration and its pictures.
// Self-promotion is off until a test calls StartOwn.
class SelfAdGameTest : public flow_testing::FlowTest {
  protected:
    void SetUp() override {
        // The icon entry carries the same package as the app's id, so a tap on this icon leads to
        // this app's picture.
        server.Put("selfad/config.json",
                   R"({"show":"true","icon":["gem_garden.png,1,com.vantorgame.gemgarden"],
            "app":[{"id":"com.vantorgame.gemgarden","priority":1,
            "url":"https://play.google.com/store/apps/details?id=com.vantorgame.gemgarden",
            "portrait_pic":["gem_garden_portrait.png"]}]})");
        server.Put("selfad/icons/gem_garden.png", Sample("selfad/icons/gem_garden.png"));
        server.Put("selfad/pictures/gem_garden_portrait.png",
                   Sample("selfad/pictures/gem_garden_portrait.png"));
        // A fatal assertion inside a helper returns only from that helper. The wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(Launch());
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    // The "own" source on the game's canvas, with self-promotion read from the server.
    void StartOwn() {
        // The object that carries AdInit doubles as the canvas for the promotion windows.
        AdInit* adInit = h.engine().FindObjectOfType<AdInit>();
        ASSERT_NE(adInit, nullptr);
        engine::GameObject* canvas = &adInit->gameObject();
        AdSdk::Instance()->canvasGo = canvas;
        auto own = std::make_unique<SelfAdWrapper>();
        // The wrapper is filled before SetAdList takes it over, because own is empty after the
        // move.
        own->canvasGo = canvas;
        own->selfAd = SelfAd::Instance();
        AdSdk::Instance()->SetAdList(std::move(own));
        AdSdk::Instance()->showSelfAd = true;
        SelfAd::Instance()->Init(server.url("/selfad/config.json"), server.url("/selfad/icons/"),
                                 server.url("/selfad/pictures/"));
        ASSERT_TRUE(h.RunUntil([] { return SelfAd::Instance()->IsShowAd(); }, 3000));
    }
    // Downloads run in real time while the game runs in steps, so each round does one step and
    // then sleeps a millisecond. That allows at least three seconds in all, and the condition is
    // checked once more after the last step.
    bool Awaits(const std::function<bool()>& done) {
        for (int i = 0; i < 3000; ++i) {
            if (done()) return true;
            h.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Index 0 is the portrait bar and 1 the landscape one, as the window sizes in the test below
    // show.
    UIBottom& bar(int orientation) { return *game().uiControl->uiBottom[size_t(orientation)]; }

    kit_test::TestServer server;
};

TEST_F(SelfAdGameTest, TheIconShowsOnThePortraitBarOnlyAndItsTapCoversTheTableUntilClosed) {
    ASSERT_NO_FATAL_FAILURE(StartOwn());
    // Landscape comes first: 1280 by 720 must select bar 1, where asking for the icon leaves it
    // hidden.
    h.SetWindowSize({1280, 720});
    h.RunSeconds(0.5);
    ASSERT_EQ(game().uiControl->bottom(), &bar(1));
    bar(1).ShowDevAdButton();
    EXPECT_FALSE(bar(1).uiDevAdGo->activeSelf()) << "never in landscape";
    h.SetWindowSize({720, 1280});
    h.RunSeconds(0.5);
    ASSERT_EQ(game().uiControl->bottom(), &bar(0));
    bar(0).ShowDevAdButton();
    ASSERT_TRUE(bar(0).uiDevAdGo->activeSelf());
    // The icon's object is active before its picture has been loaded, so the texture needs its own
    // wait.
    ASSERT_TRUE(Awaits([&] { return bool(bar(0).uiAdIconNewGame->uiIconNewGame->texture); }));

    h.Tap(bar(0).uiAdsIcon->transform().position().xy());
    ASSERT_TRUE(SelfAdInterstitial::IsAnyShowing());
    // The piles are recorded with the window already open, then the stock is tapped. The 0.6
    // seconds give a card time to move if the tap got through.
    const std::vector<std::string> before = PileTexts();
    h.Tap(game().cardDeck->gameObject().transform().position().xy());
    h.RunSeconds(0.6);
    EXPECT_EQ(PileTexts(), before) << "the stock took no tap under the window";

    // A tap on the picture opens the promoted game; the close button ends the window.
    SelfAdInterstitial* window = h.engine().FindObjectOfType<SelfAdInterstitial>();
    ASSERT_NE(window, nullptr);
    // The close button is not there from the start, so it has to become active before it can be
    // tapped.
    ASSERT_TRUE(Awaits([&] { return window->uiCloseBtn->gameObject().activeSelf(); }));
    h.Tap(window->uiAdImage->gameObject().transform().position().xy());
    ASSERT_EQ(h.platform().openedUrls().size(), 1u);
    // Decoded, the campaign is gem_garden_portrait.png,gem_garden.png: the picture shown, then the
    // icon that led to it. In the quit dialog the second part is the word quit instead.
    EXPECT_NE(h.platform().openedUrls()[0].find("utm_campaign%3Dgem_garden_portrait.png%2Cgem_garden.png"),
              std::string::npos);
    h.Tap(window->uiCloseBtn->gameObject().transform().position().xy());
    h.Step(2);
    EXPECT_FALSE(SelfAdInterstitial::IsAnyShowing());
    // This is the counter-check: the same tap at the same place must now change the piles. Without
    // it, the earlier comparison would also pass if the tap simply missed the stock.
    h.Tap(game().cardDeck->gameObject().transform().position().xy());
    h.RunSeconds(0.6);
    EXPECT_NE(PileTexts(), before) << "the same tap turns a card once the window is gone";
}

}  // namespace
}  // namespace kit_selfad_test
