/*
 * Runs the consent flow of AdLogicManager against a local server that names the player's region.
 * The flow fetches the status, shows the form where the region requires it, keeps the answer and
 * posts att_ready once ads may start. The tests wait for the form or that message with Await,
 * because the status arrives over the network. The sampling tests need no server and work on the
 * cached rate alone.
 */
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "kit/AdLogicManager.h"
#include "kit/PubSub.h"
#include "kit/network/LocalConsent.h"

namespace kit_ads_test {
namespace {

using namespace VantorSDK;
using network::LocalConsent;

class ConsentTest : public AdsTest {
  protected:
    ConsentTest() {
        PubSub::AddListener<>("att_ready", Callback<>(this, [this] { ++attReady; }));
        CopyAdTemplates();
    }
    AdLogicManager& manager() { return *AdLogicManager::Instance(); }
    engine::GameObject* Form() { return ViewNamed("ConsentForm"); }
    // Presses a button of the form by invoking its click handler directly. The ASSERT leaves only
    // this helper, so callers wait for the form first.
    void Answer(const char* button) {
        engine::GameObject* form = Form();
        ASSERT_NE(form, nullptr);
        engine::Bind<engine::Button>(*form, std::string("Panel/") + button, "test")->onClick.Invoke();
    }

    int attReady = 0;
};

TEST_F(ConsentTest, ASampledRateIsDrawnOnceAndDrawnAgainOnlyWhenTheRateChanges) {
    const bool first = manager().GetCmpFromCache(30);
    // If each call drew again at 30 percent, 21 equal answers would come up less than once in a
    // thousand runs.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(manager().GetCmpFromCache(30), first);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdLogicManager::kCmpCacheRateKey), 30);
    int shown = 0;
    for (int i = 0; i < 200; ++i) {
        // A cached rate that differs from the requested one forces a new draw; without this line
        // all 200 calls would return the first answer.
        engine::PlayerPrefs::SetInt(AdLogicManager::kCmpCacheRateKey, 0);
        shown += manager().GetCmpFromCache(50);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdLogicManager::kCmpCacheRateKey), 50);
    // 200 draws at 50 percent average 100 with a standard deviation of about 7, so the bounds 60
    // and 140 are more than five deviations away.
    EXPECT_GT(shown, 60) << "a new rate draws again";
    EXPECT_LT(shown, 140);
}

TEST_F(ConsentTest, ACloudRateOfMinusOneSwitchesTheFormOff) {
    manager().SetCmpFromCloud(-1);
    EXPECT_FALSE(manager().IsShowCMP());
}

TEST_F(ConsentTest, TheFormAsksOnlyWhereConsentIsRequiredAndItsAnswerIsKept) {
    struct Case {
        const char* region;
        const char* button;  // nullptr: no form expected
        bool adsStart;
    };
    for (const Case& c :
         {Case{"other", nullptr, true}, Case{"EEA", "Consent", true}, Case{"EEA", "Refuse", false}}) {
        SCOPED_TRACE(std::string(c.region) + " " + (c.button ? c.button : "-"));
        kit_test::TestServer server;
        server.Put("consent/status.json", std::string("{\"region\": \"") + c.region +
                                              "\", \"regions\": {\"EEA\": true, \"other\": false}}");
        kit_test::AsAndroid android(server.address());
        // Forgets the answer of the case before; otherwise the second EEA case would find consent
        // already given and show no form.
        manager().ResetCMP();
        attReady = 0;
        manager().ShowGDPRDialog();
        if (c.button) {
            ASSERT_TRUE(Await([this] { return Form() != nullptr; }));
            Answer(c.button);
        }
        if (c.adsStart) {
            ASSERT_TRUE(Await([this] { return attReady > 0; }));
        }
        // A refusal sends no message to wait for, so a short fixed run gives a wrong att_ready or
        // a second form the time to appear.
        RunSeconds(0.1);
        EXPECT_EQ(Form(), nullptr);
        EXPECT_EQ(attReady, c.adsStart ? 1 : 0);
        // Reads as an implication: where ads start, the check can be skipped from now on. For a
        // refusal it demands nothing.
        EXPECT_EQ(manager().CanSkipCMPChecking() || !c.adsStart, true);
        if (c.button) {
            EXPECT_EQ(manager().IsPurposeAcceptAds(), c.adsStart);
        }
        // The next run asks nothing: the answer is kept.
        attReady = 0;
        manager().ShowGDPRDialog();
        // A kept refusal posts no att_ready, so the wait also accepts the log line that says ads
        // stay off.
        ASSERT_TRUE(Await([this] { return attReady > 0 || LogCount("no ads in this run") > 0; }));
        EXPECT_EQ(Form(), nullptr);
    }
}

TEST_F(ConsentTest, AConsentServerThatIsDownStillStartsTheNetwork) {
    // Nothing listens at this address. The failed status request counts as no form needed, and the
    // network becomes ready as usual.
    kit_test::AsAndroid android(kit_test::ClosedAddress());
    manager().ShowGDPRDialog();
    ASSERT_TRUE(Await([this] { return attReady > 0; }));
    EXPECT_EQ(Form(), nullptr);
    EXPECT_TRUE(manager().sdkReady);
}

}  // namespace
}  // namespace kit_ads_test
