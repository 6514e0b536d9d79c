// The promotion views over the real templates, in an engine of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SelfAdFixture.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "kit/AdSdk.h"
#include "kit/PubSub.h"
#include "kit/SelfAdComponents.h"
#include "kit/SelfAdInterstitial.h"
#include "kit/SelfAdQuitDialog.h"
#include "kit/SelfAdWrapper.h"
#include "kit/UIAdIconNewGame.h"
#include "kit/UIQuitWindow.h"
#include "kit/UISelfAd.h"
#include "services/MessageDefine.h"

namespace kit_selfad_test {
namespace {

namespace fs = std::filesystem;
using namespace VantorSDK;
using kit_test::TestServer;

// The icon and the picture share the name one.png but come from different folders of the server.
// The icon names no package.
const char* kOneApp = R"({"show":"true","icon":["one.png"],"app":[
    {"id":"com.vantorgame.one","url":"https://store.test/details?id=com.vantorgame.one","priority":1,
     "portrait_pic":["one.png"]}]})";

// A quit window with the two buttons its class binds.
const char* kQuitWindow = R"({"name":"UIQuitWindow","active":false,"components":[{"type":"UIQuitWindow"}],
    "children":[{"name":"Panel","children":[{"name":"Quit","components":[{"type":"Button"}]},
    {"name":"Cancel","components":[{"type":"Button"}]}]}]})";

// Builds the promotion views on a bare canvas, without the game around them. Tests that need a
// promoted game call Loaded; the others begin with self-promotion not started.
class SelfAdViewTest : public SelfAdTest {
  protected:
    void SetUp() override {
        // The templates name their components by type, so the types have to be registered before a
        // view is built from them.
        RegisterSelfAdComponents();
        engine::ComponentRegistry::Get().RegisterType<UIQuitWindow>("UIQuitWindow");
        // These files are copied from the game's real assets, so a change in a template shows up
        // here. UIQuitWindow.json is deliberately not among them: the test that needs it writes
        // its own, and another relies on its absence.
        for (const char* name :
             {"Prefabs/UIAdsWindow.json", "Prefabs/UIAdQuit.json", "Textures/UI/ad_tip_hot.png",
              "Textures/UI/ad_tip_new.png", "Textures/UI/ad_tip_free.png"})
            engine_services_test::WriteFile(
                resources() / name, kit_test::ReadFile(fs::path(SOLITAIRE_ASSETS) / "Resources" / name));
        canvas = engine::GameObject::Create("Canvas");
        AdSdk::Instance()->canvasGo = canvas;
    }
    // Self-promotion with one promoted game whose picture is in the cache.
    void Loaded() {
        // The assertions here return only from this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        Serve(server, kOneApp, {"one.png"}, {"one.png"});
        Start(server);
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(selfAd().IsShowAd());
    }
    // The open ones.
    template <class T>
    std::vector<T*> Live() {
        return engine->FindObjectsOfType<T>();
    }
    // Invokes the button's click directly, without a tap at a screen position, so whether
    // something covers the button plays no part. A path that is not found fails the test but
    // returns only from Press.
    static void Press(engine::GameObject& root, const char* path) {
        engine::GameObject* child = root.Find(path);
        ASSERT_NE(child, nullptr) << path;
        child->GetComponent<engine::Button>()->onClick.Invoke();
    }

    TestServer server;
    engine::GameObject* canvas = nullptr;
};

TEST_F(SelfAdViewTest, QuitShowsThePictureDialogWhenAPromotedGameIsReadyElseThePlainWindow) {
    struct Case {
        const char* what;
        bool selfAdLoaded;
        bool showSelfAd;
        int pictureDialogs;
        int quitWindows;
    };
    // The picture dialog needs both a loaded unit and showSelfAd. If either is missing, the plain
    // window comes instead, and never both at once.
    const Case cases[] = {
        {"a promoted game ready", true, true, 1, 0},
        {"self-promotion not started", true, false, 0, 1},
        {"nothing loaded", false, true, 0, 1},
    };
    engine_services_test::WriteFile(resources() / "Prefabs/UIQuitWindow.json", kQuitWindow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.selfAdLoaded) {
            ASSERT_NO_FATAL_FAILURE(Loaded());
        }
        AdSdk::Instance()->showSelfAd = c.showSelfAd;
        AdSdk::Instance()->ShowQuit();
        engine->RunFrame();
        EXPECT_EQ(Live<SelfAdQuitDialog>().size(), size_t(c.pictureDialogs));
        EXPECT_EQ(Live<UIQuitWindow>().size(), size_t(c.quitWindows));
        EXPECT_EQ(bool(AdSdk::Instance()->uiQuitDialog), c.pictureDialogs == 1);
        // Closing leaves nothing behind for the next ask.
        std::vector<engine::WeakRef<UIDialog>> made;
        for (SelfAdQuitDialog* dialog : Live<SelfAdQuitDialog>()) made.emplace_back(dialog);
        for (UIQuitWindow* window : Live<UIQuitWindow>()) made.emplace_back(window);
        for (const engine::WeakRef<UIDialog>& dialog : made) dialog->Close();
        // The dialogs are gone only after a frame has run, so the check must come after it.
        engine->RunFrame();
        for (const engine::WeakRef<UIDialog>& dialog : made) EXPECT_FALSE(dialog);
        // The last case loads nothing itself and counts on finding no unit, so what the earlier
        // cases loaded has to be removed.
        selfAd().selfAdUnitList.clear();
    }
}

TEST_F(SelfAdViewTest, WithNeitherDialogQuitMakesNoWindowAndSendsTheGameToTheBackground) {
    kit_test::AsAndroid android;
    // Self-promotion was not started and no quit window template was written, so ShowQuit has
    // nothing to open. On Android it then moves the game to the back.
    AdSdk::Instance()->ShowQuit();
    engine->RunFrame();
    EXPECT_TRUE(Live<SelfAdQuitDialog>().empty());
    EXPECT_TRUE(Live<UIQuitWindow>().empty());
    EXPECT_EQ(platform.movedToBack(), 1);
}

TEST_F(SelfAdViewTest, TheQuitDialogShowsThePictureOpensItsAddressAndExits) {
    ASSERT_NO_FATAL_FAILURE(Loaded());
    AdSdk::Instance()->showSelfAd = true;
    AdSdk::Instance()->ShowQuit();
    // This plain pointer holds only until Exit is pressed. After that the test asks AdSdk's own
    // reference instead.
    SelfAdQuitDialog* dialog = AdSdk::Instance()->uiQuitDialog.get();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Await([&] { return dialog->uiChild->activeSelf(); })) << "the picture appears once loaded";
    EXPECT_TRUE(dialog->uiAdImage->texture);
    Press(dialog->gameObject(), "Panel/Frame/Picture");
    ASSERT_EQ(platform.openedUrls().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the address begins with this text.
    EXPECT_EQ(platform.openedUrls()[0].rfind("https://store.test/details?id=com.vantorgame.one&referrer=", 0),
              0u);
    // The encoded comma separates the picture's name from the view's name in the campaign.
    EXPECT_NE(platform.openedUrls()[0].find("%2Cquit"), std::string::npos);
    Press(dialog->gameObject(), "Panel/Exit");
    engine->RunFrame();
    EXPECT_FALSE(AdSdk::Instance()->uiQuitDialog) << "closed and gone";
}

TEST_F(SelfAdViewTest, TheInterstitialReportsItsOpeningAndClosingAndIsMadeAfreshForEachShow) {
    ASSERT_NO_FATAL_FAILURE(Loaded());
    std::vector<AdEvent> events;
    SelfAdWrapper own;
    // The report carries the ad source that sent it, which must be this wrapper and not the shared
    // AdSdk's.
    own.eventCallback = [&](AdBase* ad, AdEvent e) {
        EXPECT_EQ(ad, &own);
        events.push_back(e);
    };
    own.Init(canvas, nullptr, true, own.eventCallback);
    own.selfAd = &selfAd();
    ASSERT_TRUE(own.IsInterstitalLoaded());
    std::vector<std::string> clicks;
    PubSub::AddListener<SelfAdUnit>(
        SelfAdInterstitial::EVENT_ICON_CLICK,
        Callback<SelfAdUnit>(this, [&](const SelfAdUnit& u) { clicks.push_back(u.assetName); }));
    // The second round shows that nothing of the first is reused. Events are cleared for each
    // round, while the clicks add up over both.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        events.clear();
        own.ShowInterstitial();
        // The window is fetched anew in each round, as the one from the round before has been
        // destroyed.
        SelfAdInterstitial* window = own.uiInterstitial.get();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(SelfAdInterstitial::IsAnyShowing()) << "open at once, covering the table";
        // Opening is reported at once, before the picture is visible, and it is the only report
        // until the window closes.
        EXPECT_EQ(events, std::vector<AdEvent>{AdEvent::ad_will_open});
        // The picture's object becomes active only once its texture is there, so the texture
        // checks below have to wait for it.
        ASSERT_TRUE(Await([&] { return window->uiAdImage->gameObject().activeSelf(); }));
        EXPECT_TRUE(window->uiAdImage->texture);
        EXPECT_TRUE(window->uiAdTag->texture) << "a tag";
        // A tap on the picture opens the address and sends the click message but adds no ad event
        // and does not close the window. The event list at the end therefore still holds just two
        // entries.
        Press(window->gameObject(), "Frame/Picture");
        Press(window->gameObject(), "Close");
        engine->RunFrame();
        EXPECT_FALSE(own.uiInterstitial) << "it destroys itself";
        EXPECT_FALSE(SelfAdInterstitial::IsAnyShowing());
        EXPECT_EQ(events, (std::vector<AdEvent>{AdEvent::ad_will_open, AdEvent::ad_closed}));
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"one.png", "one.png"}));
    EXPECT_EQ(platform.openedUrls().size(), 2u);
}

TEST_F(SelfAdViewTest, AnInterstitialWithoutAnAdIsNotOpened) {
    SelfAdWrapper own;
    own.canvasGo = canvas;
    int reports = 0;
    own.eventCallback = [&](AdBase*, AdEvent) { ++reports; };
    // An empty optional stands for no ad. Neither opening nor closing is reported, so no caller is
    // told of a window that never existed.
    own.ShowInterstitial(std::nullopt);
    engine->RunFrame();
    EXPECT_FALSE(SelfAdInterstitial::IsAnyShowing());
    EXPECT_EQ(reports, 0);
}

TEST_F(SelfAdViewTest, ThePromotionIconShowsInPortraitOnlyAndATapAsksForANewIconASecondLater) {
    engine::GameObject* holder = engine::GameObject::Create("Icon", canvas);
    holder->AddComponent<engine::Button>();
    engine::GameObject::Create("Picture", holder)->AddComponent<engine::RawImage>();
    auto* icon = holder->AddComponent<UIAdIconNewGame>();
    std::vector<std::string> tapped;
    icon->onIconClick = [&](const SelfAdIconData& data) { tapped.push_back(data.icon); };
    int refreshes = 0;
    const engine::ListenerId id =
        engine::Messenger::AddListener(MessageDefine::SELF_AD_ICON_REFRESH, [&] { ++refreshes; });

    // The order 1, 0, 2 makes the icon hide, come back and hide again. It must therefore keep
    // listening for layout changes while its own object is inactive.
    for (const auto& [orientation, shown] :
         std::vector<std::pair<int, bool>>{{1, false}, {0, true}, {2, false}}) {
        engine::Messenger::Broadcast(MessageDefine::UI_LAYOUT_CHANGED, orientation);
        EXPECT_EQ(holder->activeSelf(), shown) << "orientation " << orientation;
    }
    engine::Messenger::Broadcast(MessageDefine::UI_LAYOUT_CHANGED, 0);
    // A tap before SetData must be ignored, since there is no icon to report yet.
    icon->OnIconClick();
    EXPECT_TRUE(tapped.empty()) << "no icon yet";
    SelfAdIconData data;
    data.icon = "one.png";
    icon->SetData(data);
    holder->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(tapped, std::vector<std::string>{"one.png"});
    // Hidden meanwhile, the refresh still comes.
    engine::Messenger::Broadcast(MessageDefine::UI_LAYOUT_CHANGED, 1);
    // The two spans bracket the one-second delay: nothing after 0.9 seconds, exactly one refresh
    // after 1.1. As the icon is hidden by then, the delay must not depend on its object being
    // active.
    RunSeconds(0.9);
    EXPECT_EQ(refreshes, 0);
    RunSeconds(0.2);
    EXPECT_EQ(refreshes, 1);
    // The listener holds a reference to the local refreshes, so it has to go before the test
    // returns.
    engine::Messenger::RemoveListener(MessageDefine::SELF_AD_ICON_REFRESH, id);
}

TEST_F(SelfAdViewTest, TheSelfAdPanelShowsItsPictureOpensTheAddressAndCallsBackOnClose) {
    ASSERT_NO_FATAL_FAILURE(Loaded());
    engine::GameObject* root = engine::GameObject::Create("Panel", canvas);
    engine::GameObject* texture = engine::GameObject::Create("Texture", root);
    texture->AddComponent<engine::RawImage>();
    texture->AddComponent<engine::Button>();
    engine::GameObject::Create("Tag", root)->AddComponent<engine::RawImage>();
    engine::GameObject::Create("Close", root)->AddComponent<engine::Button>();
    // The panel finds its parts and sets its tag while it is being added, as the checks right
    // after show. Its children therefore have to exist first.
    auto* panel = root->AddComponent<UISelfAd>();
    ASSERT_NE(panel->uiAppTag, nullptr);
    EXPECT_TRUE(panel->uiAppTag->texture) << "a tag from the start";
    // The panel starts switched off, so that IsShow turning true is the work of Show.
    root->SetActive(false);
    int closed = 0;
    panel->Show([&] { ++closed; });
    EXPECT_TRUE(panel->IsShow());
    // The optional is dereferenced without a check, which relies on Loaded having made a unit
    // available.
    panel->SetAd(*selfAd().GetAvaiableAd(std::string("panel"), true));
    ASSERT_TRUE(Await([&] { return bool(panel->uiAdTexture->texture); }));
    texture->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_EQ(platform.openedUrls().size(), 1u);
    EXPECT_NE(platform.openedUrls()[0].find("%2Cpanel"), std::string::npos);
    // The escape key takes the same way out as a close: the panel hides and the callback given to
    // Show runs once.
    panel->OnEscapeKeyDown();
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace kit_selfad_test
