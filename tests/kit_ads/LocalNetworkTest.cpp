/*
 * Runs the AdAdmob adapter over the local ad network from request to closed view. A test server
 * supplies the unit list and the pictures, the adapter's events collect in reports, and the ads
 * appear as views in the running engine. The usual order is Serve, AsAndroid, Adapter, a request,
 * Await for the loaded event and then the show call. Taps and keys enter as platform events, so
 * they pass through the same input handling as a player's.
 */
#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/Graphics.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/AdAdmob.h"
#include "kit/network/LocalAdNetwork.h"
#include "kit/network/LocalAdViews.h"

namespace kit_ads_test {
namespace {

using namespace VantorSDK;
using network::LocalAdNetwork;

// These ids tie the served list to the adapter: Units and Adapter both use them, and a load finds
// its unit by matching them.
constexpr const char* kBanner = "unit/banner";
constexpr const char* kInterstitial = "unit/interstitial";
constexpr const char* kRewarded = "unit/rewarded";

// One unit for each format. The interstitial names the same picture for portrait and landscape, so
// the test doesn't depend on the shape of the screen.
std::string Units() {
    return std::string("{\"units\": [") + "{\"id\": \"" + kBanner +
           "\", \"format\": \"banner\", \"click\": \"https://example.com/b\", \"creatives\": [{\"picture\": "
           "\"b.png\"}]}," +
           "{\"id\": \"" + kInterstitial +
           "\", \"format\": \"interstitial\", \"click\": \"https://example.com/i\", \"creatives\": "
           "[{\"portrait\": "
           "\"i.png\", \"landscape\": \"i.png\"}]}," +
           "{\"id\": \"" + kRewarded +
           "\", \"format\": \"rewarded\", \"creatives\": [{\"picture\": \"r.png\"}]}]}";
}

class LocalNetworkTest : public AdsTest {
  protected:
    LocalNetworkTest() { CopyAdTemplates(); }

    void Serve(kit_test::TestServer& server) const {
        server.Put("ads/units.json", Units());
        for (const char* name : {"b.png", "i.png", "r.png"})
            server.Put(std::string("ads/creatives/") + name, SmallPng());
    }
    // An adapter over the local network with the three test units.
    std::unique_ptr<AdAdmob> Adapter() {
        auto ad = std::make_unique<AdAdmob>();
        ad->idBanner = kBanner;
        ad->idInterstitail = kInterstitial;
        ad->idVideo = kRewarded;
        // Events go straight into reports and not through AdSdk, so they are seen without the
        // one-frame delay of the bus.
        ad->eventCallback = [this](AdBase*, AdEvent e) { reports.push_back(e); };
        return ad;
    }
    int Count(AdEvent e) const { return int(std::count(reports.begin(), reports.end(), e)); }
    engine::GameObject* FullScreen() { return ViewNamed("AdFullScreen"); }
    // Sends a press and a release at the object's centre, the midpoint of two opposite corners:
    // (0, 0) and (4, 2) give (2, 1). Only the position counts, so whatever lies on top there
    // receives the tap. Each event gets its own frame, which lets the engine see the press before
    // the release.
    void Tap(engine::GameObject& object) {
        engine::Vector2 corners[4];
        object.transform().GetWorldCorners(corners);
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        for (auto type : {engine::PlatformEvent::Type::PointerDown, engine::PlatformEvent::Type::PointerUp}) {
            engine::PlatformEvent e;
            e.type = type;
            e.position = engine::Screen::WorldToScreen(centre);
            platform.Push(e);
            engine->RunFrame();
        }
    }
    void PressEscape() {
        for (auto type : {engine::PlatformEvent::Type::KeyDown, engine::PlatformEvent::Type::KeyUp}) {
            engine::PlatformEvent e;
            e.type = type;
            e.key = engine::Key::Escape;
            platform.Push(e);
            engine->RunFrame();
        }
    }

    std::vector<AdEvent> reports;
};

TEST_F(LocalNetworkTest, AdsLoadFromTheKitServerAndABannerShowsAsAStripAtItsEdge) {
    kit_test::TestServer server;
    Serve(server);
    kit_test::AsAndroid android(server.address());
    for (int position : {1, 0}) {
        SCOPED_TRACE(position);
        // 1 puts the strip at the top edge and 0 at the bottom. The setting is static and outlives
        // the adapter, so the test sets it back to 0 at the end.
        Config::BANNER_POSITION = position;
        // Each pass waits for a count of exactly 1, so the events of the pass before must go.
        reports.clear();
        auto ad = Adapter();
        ad->RequestBanner();
        ASSERT_TRUE(Await([&] { return Count(AdEvent::banner_loaded) == 1; }));
        EXPECT_EQ(ViewNamed("AdBanner"), nullptr) << "a loaded banner waits to be shown";
        ad->ShowBanner();
        engine->RunFrame();
        engine::GameObject* banner = ViewNamed("AdBanner");
        ASSERT_NE(banner, nullptr);
        engine::Vector2 corners[4];
        banner->Find("Strip")->transform().GetWorldCorners(corners);
        const float edge = engine::Screen::sizeUnits().y / 2;
        // World coordinates have their origin in the middle of the screen, so the edges lie at
        // plus and minus half the height. Corner 1 is on the upper side of the strip and corner 0
        // on the lower.
        EXPECT_NEAR(position == 1 ? corners[1].y : corners[0].y, position == 1 ? edge : -edge, 0.5f);
        EXPECT_NEAR(corners[2].x - corners[0].x, engine::Screen::sizeUnits().x, 0.5f) << "full width";
        ad->HideBanner();
        EXPECT_EQ(ViewNamed("AdBanner"), nullptr);
    }
    Config::BANNER_POSITION = 0;
}

TEST_F(LocalNetworkTest, ABadServerFailsEveryLoadAndTheRetriesStopAtThree) {
    struct Case {
        const char* what;
        std::string units;
        std::string picture;  // "" : missing
        bool down;
    };
    const std::string png = SmallPng();
    for (const Case& c :
         {Case{"list not JSON", "{units", png, false}, Case{"picture missing", Units(), "", false},
          Case{"picture cut short", Units(), png.substr(0, png.size() / 2), false},
          Case{"not a picture", Units(), "<html>no</html>", false},
          Case{"server down", Units(), png, true}}) {
        SCOPED_TRACE(c.what);
        kit_test::TestServer server;
        server.Put("ads/units.json", c.units);
        // Only the interstitial's picture is served, since no other format is requested here.
        if (!c.picture.empty()) server.Put("ads/creatives/i.png", c.picture);
        kit_test::AsAndroid android(c.down ? kit_test::ClosedAddress() : server.address());
        reports.clear();
        auto ad = Adapter();
        ad->RequestInterstitial();
        ASSERT_TRUE(Await([&] { return Count(AdEvent::interstitial_failed) == 3; }));
        // Three failures are the total, the first attempt included. The extra second gives a
        // fourth the time to show up.
        RunSeconds(1);
        EXPECT_EQ(Count(AdEvent::interstitial_failed), 3) << "no fourth attempt by itself";
        EXPECT_EQ(Count(AdEvent::interstitial_loaded), 0);
        EXPECT_FALSE(ad->IsInterstitalLoaded());
    }
}

TEST_F(LocalNetworkTest, ASlowServerDeliversTheAdLate) {
    kitserver::Options slow;
    // Every answer is held back half a second, far longer than the one frame run after the
    // request. The zero count there shows that the request returns without waiting for the server.
    slow.slowSeconds = 0.5;
    kit_test::TestServer server(slow);
    Serve(server);
    kit_test::AsAndroid android(server.address());
    auto ad = Adapter();
    ad->RequestVideo();
    engine->RunFrame();
    EXPECT_EQ(Count(AdEvent::rewardvideo_loaded), 0);
    ASSERT_TRUE(Await([&] { return Count(AdEvent::rewardvideo_loaded) == 1; }));
    EXPECT_TRUE(ad->IsVideoLoaded());
}

TEST_F(LocalNetworkTest, AFullScreenAdTakesEveryTapUntilItsCloseButtonEndsIt) {
    kit_test::TestServer server;
    Serve(server);
    kit_test::AsAndroid android(server.address());
    engine::GameObject* beneath = engine::GameObject::Create("Beneath");
    beneath->AddComponent<engine::Canvas>();
    engine::GameObject* button = engine::GameObject::Create("Button", beneath);
    // Stretched over the whole canvas, so that its centre is sure to lie beneath the full-screen
    // ad.
    button->transform().SetAnchors({0, 0}, {1, 1});
    button->AddComponent<engine::Image>();
    int taps = 0;
    button->AddComponent<engine::Button>()->onClick.AddListener([&taps] { ++taps; });
    // Lays out the new objects before Tap reads their corners.
    engine->RunFrame();
    Tap(*button);
    // Proves that a tap reaches the button while nothing covers it; without this, an unchanged
    // count under the ad would mean nothing.
    ASSERT_EQ(taps, 1);

    auto ad = Adapter();
    ad->RequestInterstitial();
    ASSERT_TRUE(Await([&] { return ad->IsInterstitalLoaded(); }));
    ad->ShowInterstitial();
    ASSERT_NE(FullScreen(), nullptr);
    EXPECT_FALSE(FullScreen()->Find("Close")->activeSelf()) << "the close button waits for the countdown";
    Tap(*button);
    PressEscape();
    EXPECT_NE(FullScreen(), nullptr) << "Escape does nothing before the close button";
    // Still the one tap from before the ad opened.
    EXPECT_EQ(taps, 0 + 1) << "the table beneath takes no tap";
    // After the full countdown the close button is active and can take the tap.
    RunSeconds(network::LocalFullScreenView::kInterstitialSeconds);
    Tap(*FullScreen()->Find("Close"));
    RunSeconds(0.1);
    EXPECT_EQ(FullScreen(), nullptr);
    EXPECT_EQ(Count(AdEvent::interstitial_closed), 1);
    // The same tap as before now gets through again, so the closed ad leaves nothing behind that
    // blocks input.
    Tap(*button);
    EXPECT_EQ(taps, 2);
}

TEST_F(LocalNetworkTest, ARewardedVideoPaysOnlyWhenItsCountdownRunsOut) {
    kit_test::TestServer server;
    Serve(server);
    kit_test::AsAndroid android(server.address());
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        reports.clear();
        auto ad = Adapter();
        ad->RequestVideo();
        ASSERT_TRUE(Await([&] { return ad->IsVideoLoaded(); }));
        ad->ShowRewardedVideo();
        // 4.5 s is late enough for the close button to be there but too early for the reward, so
        // it must stay between those two times if either changes. The other pass runs just past
        // the full countdown.
        RunSeconds(watched ? network::LocalFullScreenView::kRewardedSeconds + 0.1 : 4.5);
        ASSERT_NE(FullScreen(), nullptr);
        // The view stays open after its countdown, and a reward that is earned is reported only
        // when the player closes it.
        EXPECT_EQ(Count(AdEvent::rewardvideo_finished), 0) << "nothing is paid before the close";
        Tap(*FullScreen()->Find("Close"));
        RunSeconds(0.1);
        EXPECT_EQ(FullScreen(), nullptr);
        // Both passes report closed once; only the watched one also reports finished.
        EXPECT_EQ(Count(AdEvent::rewardvideo_finished), watched ? 1 : 0);
        EXPECT_EQ(Count(AdEvent::rewardvideo_closed), 1);
    }
}

// Leaves out AsAndroid on purpose: the server is up and serves good units, so the lack of a load
// comes from the platform default and not from a failure.
TEST_F(LocalNetworkTest, TheDesktopDefaultLoadsNothing) {
    kit_test::TestServer server;
    Serve(server);
    auto ad = Adapter();
    ad->RequestInterstitial();
    RunSeconds(0.5);
    EXPECT_EQ(Count(AdEvent::interstitial_loaded), 0);
    // No request arrived at all, which shows that the network stays silent rather than fetching
    // and dropping the ad.
    EXPECT_EQ(server.TotalRequests(), 0);
}

}  // namespace
}  // namespace kit_ads_test
