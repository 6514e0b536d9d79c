/*
 * Follows self-promotion from the configuration's address to the units and icons it offers,
 * against local servers that behave well or badly. Start sets off the reading, Settled waits for
 * the downloads, and the tests then look at SelfAd's lists, at the server's request counts and at
 * what GetAvaiableAd picks. SelfAd is one shared instance, and the orientation setting is global,
 * so tests that change or reuse them put them back. The flag inited speaks of the configuration
 * and IsLoaded of a unit's pictures, and the two can differ.
 */
#include <gtest/gtest.h>

#include <string>

#include "SelfAdFixture.h"
#include "kit/Config.h"
#include "kit/PubSub.h"

namespace kit_selfad_test {
namespace {

using namespace VantorSDK;
using kit_test::TestServer;

// The weights are chosen to tell the paths apart. App one has 1 and app two has 0, so a random
// draw can give only one. The icon two.png names app two's package, which reaches that unit in
// spite of its 0. The key lanscape_pic is matched exactly as spelled here.
const char* kTwoApps = R"({"show":"true",
  "icon":["one.png","two.png,3,com.vantorgame.two"],
  "app":[
    {"id":"com.vantorgame.one","url":"https://store.test/details?id=com.vantorgame.one","priority":1,
     "portrait_pic":["one_p.png"],"lanscape_pic":["one_l.png"]},
    {"id":"com.vantorgame.two","url":"https://store.test/details?id=com.vantorgame.two","priority":0,
     "portrait_pic":["two_p.png,2"],"lanscape_pic":["two_l.png"]}]})";

TEST_F(SelfAdTest, TheConfigurationsIconsAndPicturesArriveAndOnlyWeightedUnitsAreDrawn) {
    TestServer server;
    Serve(server, kTwoApps, {"one.png", "two.png"}, {"one_p.png", "two_p.png", "one_l.png", "two_l.png"});
    Start(server);
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(selfAd().IsShowAd());
    ASSERT_EQ(selfAd().selfAdIconList.size(), 2u);
    EXPECT_EQ(selfAd().selfAdIconList[0].priority, 1);
    EXPECT_EQ(selfAd().selfAdIconList[0].id, "");
    EXPECT_EQ(selfAd().selfAdIconList[1].priority, 3);
    EXPECT_EQ(selfAd().selfAdIconList[1].id, "com.vantorgame.two");
    for (const SelfAdIconData& icon : selfAd().selfAdIconList) EXPECT_TRUE(icon.isLoaded) << icon.ToString();
    // The landscape picture is on the server, so a count of 0 means it was never asked for, not
    // that it was missing.
    EXPECT_EQ(server.RequestCount("/selfad/pictures/one_l.png"), 0) << "portrait pictures only";
    for (int i = 0; i < 200; ++i) {
        // GetAvaiableAd has one form for the name of a view and one for an icon. The explicit
        // std::string picks the first.
        const std::optional<SelfAdUnit> unit = selfAd().GetAvaiableAd(std::string("interstitial"), true);
        ASSERT_TRUE(unit);
        ASSERT_EQ(unit->assetName, "one_p.png") << "the unit of weight 0 is never drawn";
    }
    // The icon of a package shows that package's unit, whatever its weight.
    const std::optional<SelfAdUnit> forIcon = selfAd().GetAvaiableAd(selfAd().selfAdIconList[1], true);
    ASSERT_TRUE(forIcon);
    EXPECT_EQ(forIcon->assetName, "two_p.png");
}

TEST_F(SelfAdTest, WithLandscapeOrientationOnlyLandscapePicturesAreFetchedAndServeEveryView) {
    // The setting is global and must stay at 1 until the configuration has been worked through.
    Config::AD_ORIENTATION = 1;
    TestServer server;
    Serve(server, kTwoApps, {"one.png", "two.png"}, {"one_p.png", "two_p.png", "one_l.png", "two_l.png"});
    Start(server);
    const bool settled = Settled();
    // The result is kept and the setting restored before the assertion. A failing ASSERT_TRUE
    // leaves the test at once, and the 1 would then carry over to later tests.
    Config::AD_ORIENTATION = 0;
    ASSERT_TRUE(settled);
    EXPECT_EQ(server.RequestCount("/selfad/pictures/one_p.png"), 0);
    EXPECT_EQ(server.RequestCount("/selfad/pictures/two_p.png"), 0);
    EXPECT_EQ(server.RequestCount("/selfad/pictures/one_l.png"), 1);
    ASSERT_EQ(selfAd().selfAdUnitList.size(), 2u);
    // In this mode the landscape picture is filed under assetsPortrait and assetsLandscape stays
    // empty. A view that asks with the usual arguments therefore finds it.
    EXPECT_EQ(selfAd().selfAdUnitList[0].assetsPortrait.at(0).assetName, "one_l.png");
    EXPECT_TRUE(selfAd().selfAdUnitList[0].assetsLandscape.empty());
    const std::optional<SelfAdUnit> quit = selfAd().GetAvaiableAd(std::string("quit"), true);
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->assetName, "one_l.png");
}

TEST_F(SelfAdTest, AShowOtherThanTrueStillDownloadsEverythingButShowsNothing) {
    std::string config = kTwoApps;
    // The 6 counts the quotes of "true" too. The first match in the text is the value of show.
    config.replace(config.find("\"true\""), 6, "\"yes\"");
    TestServer server;
    Serve(server, config, {"one.png", "two.png"}, {"one_p.png", "two_p.png"});
    Start(server);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.RequestCount("/selfad/icons/one.png"), 1);
    EXPECT_EQ(server.RequestCount("/selfad/pictures/two_p.png"), 1);
    EXPECT_TRUE(selfAd().selfAdIconList[0].isLoaded);
    EXPECT_TRUE(selfAd().selfAdUnitList[0].IsLoaded());
    // Downloads do not depend on show, but inited does: everything is loaded, yet nothing may be
    // offered.
    EXPECT_FALSE(selfAd().inited);
    EXPECT_FALSE(selfAd().IsShowAd());
}

TEST_F(SelfAdTest, OnlyAnIconThatWasDownloadedIsAnnouncedACachedOneIsNot) {
    int announced = 0;
    PubSub::AddListener<SelfAdIconData>(
        SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED,
        Callback<SelfAdIconData>(this, [&](const SelfAdIconData&) { ++announced; }));
    TestServer server;
    Serve(server, kTwoApps, {"one.png", "two.png"}, {"one_p.png", "two_p.png"});
    Start(server);
    ASSERT_TRUE(Settled());
    // Two icons were downloaded, so there are two announcements. The second reading below leaves
    // both this count and the request count unchanged, since the icons come from the cache.
    EXPECT_EQ(announced, 2);
    // The next reading of the configuration finds both icons in the cache.
    Start(server);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(server.RequestCount("/selfad/icons/one.png"), 1);
    EXPECT_TRUE(selfAd().selfAdIconList[0].isLoaded);
    EXPECT_NE(selfAd().selfAdIconList[0].iconUrl.find(data().string()), std::string::npos)
        << "the address is replaced by the cached file";
}

TEST_F(SelfAdTest, BadInputLeavesSelfPromotionOffOrThePictureOutAndNeverStalls) {
    // inited says whether the configuration was accepted, unitLoaded whether the first unit got a
    // usable picture. A bad configuration makes both false, while a bad picture leaves inited
    // true.
    struct Case {
        const char* what;
        kitserver::Options options;
        std::string config;
        std::string picture;  // the bytes served for one_p.png
        bool inited;
        bool unitLoaded;
    };
    const std::string picture = SamplePicture("selfad/pictures/gem_garden_portrait.png");
    kitserver::Options slow;
    slow.slowSeconds = 0.3;
    kitserver::Options failing;
    // Two failed answers are fewer than the loader gives up on, so this case ends like the normal
    // one.
    failing.failFirst = 2;
    kitserver::Options dropping;
    dropping.drop = true;
    kitserver::Options garbage;
    garbage.garbage = true;
    const Case cases[] = {
        {"normal", {}, kTwoApps, picture, true, true},
        {"slow server", slow, kTwoApps, picture, true, true},
        {"configuration failing twice", failing, kTwoApps, picture, true, true},
        {"every answer cut off", dropping, kTwoApps, picture, false, false},
        {"garbage answers", garbage, kTwoApps, picture, false, false},
        {"not JSON", {}, "{\"show\":\"true\",", picture, false, false},
        {"not an object", {}, "[\"show\"]", picture, false, false},
        {"picture that is no picture", {}, kTwoApps, "<html>missing</html>", true, false},
        {"picture cut short", {}, kTwoApps, picture.substr(0, 4), true, false},
        {"picture missing", {}, kTwoApps, "", true, false},
        {"fields missing",
         {},
         R"({"show":"true","app":[{"portrait_pic":["one_p.png"]}]})",
         picture,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestServer server(c.options);
        Serve(server, c.config, {"one.png"}, {});
        // An empty text means that the picture is not put on the server at all, which tests a
        // missing file and not an empty one.
        if (!c.picture.empty()) server.Put("selfad/pictures/one_p.png", c.picture);
        Start(server);
        ASSERT_TRUE(Settled());
        EXPECT_EQ(selfAd().inited, c.inited);
        // The list is empty when no configuration was read, and front() on an empty vector is
        // undefined, so the empty check comes first.
        const bool loaded = !selfAd().selfAdUnitList.empty() && selfAd().selfAdUnitList.front().IsLoaded();
        EXPECT_EQ(loaded, c.unitLoaded);
        // SelfAd outlives the loop round. Without this reset, a case whose configuration fails,
        // such as "every answer cut off", could pick up the true and the loaded unit of the case
        // before it.
        selfAd().inited = false;
        selfAd().selfAdUnitList.clear();
    }
}

TEST_F(SelfAdTest, AnUnreachableServerLeavesSelfPromotionOffForTheRun) {
    const std::string closed = kit_test::ClosedAddress();
    // Init is called directly because Start needs a server object, and here no server answers.
    selfAd().Init(closed + "/selfad/config.json", closed + "/selfad/icons/", closed + "/selfad/pictures/");
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(selfAd().inited);
    EXPECT_FALSE(selfAd().IsShowAd());
    EXPECT_FALSE(selfAd().GetAvaiableAd(std::string("quit"), true));
    EXPECT_FALSE(selfAd().GetRandomIcon("", true));
}

}  // namespace
}  // namespace kit_selfad_test
