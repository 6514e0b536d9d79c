/*
 * Checks the reward board through the text it keeps in PlayerPrefs under kSaveKey and through the
 * lists it hands out. Entries reach the board in two ways: read back from the stored text, or
 * built from a self-promotion configuration served by a local server. The tests write or search
 * the stored text directly, so they depend on its JSON form and its state numbers. The stored text
 * has to be in place before the board is asked for, and a built list can be read only after the
 * downloads have settled and the board reports inited.
 */
#include <gtest/gtest.h>

#include <string>

#include "SelfAdFixture.h"
#include "engine/PlayerPrefs.h"
#include "kit/AdRewardBoard.h"
#include "kit/VantorUtils.h"
#include "services/KorvAndroid.h"

namespace kit_selfad_test {
namespace {

using namespace VantorSDK;
using kit_test::TestServer;

// The device reports com.vantorgame.installed as installed.
class AdRewardBoardTest : public SelfAdTest {
  protected:
    void SetUp() override {
        server.Put("device/installed-packages.json", R"(["com.vantorgame.installed"])");
        // The package list arrives from the server over time. GetAllPackages is called only once
        // it holds something, so that the board's installed check has a list to work with.
        ASSERT_TRUE(Await([] { return !KorvAndroid::Instance()->getInstalledPackages().empty(); }));
        VantorUtils::GetAllPackages();
    }
    AdRewardBoard& board() { return *AdRewardBoard::Instance(); }

    TestServer server;
    // Members are built in the order they are declared, and this one takes the server's address,
    // so it has to stay below server.
    kit_test::AsAndroid android{server.address()};
};

TEST_F(AdRewardBoardTest, AStoredEntryWhosePackageIsNowInstalledReadsBackInstalled) {
    // Only the first entry should move: state 1 with an installed package becomes 2. The second
    // stays at 1 because its package is absent, and the third stays at 3 although its package is
    // installed.
    engine::PlayerPrefs::SetString(
        AdRewardBoard::kSaveKey,
        R"([{"appId":"com.vantorgame.installed","state":1},{"appId":"com.vantorgame.absent","state":1},)"
        R"({"appId":"com.vantorgame.installed","state":3}])");
    ASSERT_TRUE(board().adRewardSave);
    const std::vector<AdRewardSave>& list = *board().adRewardSave;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].state, AdRewardSave::APP_STATE_INSTALLED);
    EXPECT_EQ(list[1].state, AdRewardSave::APP_STATE_NOT_INTALL);
    EXPECT_EQ(list[2].state, AdRewardSave::APP_STATE_REWARED) << "a paid reward stays paid";
    EXPECT_NE(engine::PlayerPrefs::GetString(AdRewardBoard::kSaveKey).find("\"state\":2"), std::string::npos)
        << "the move is stored";
}

TEST_F(AdRewardBoardTest, TheListIsBuiltFromSelfPromotionAndOmitsPaidEntries) {
    EXPECT_TRUE(board().GetAdRewardList().empty()) << "nothing before self-promotion has arrived";
    // The icon entry carries the package of the first app, which ties i.png to it. The second app
    // has no icon entry, so its icon is expected to be empty.
    Serve(server, R"({"show":"true","icon":["i.png,1,com.vantorgame.installed"],"app":[
        {"id":"com.vantorgame.installed","url":"https://store.test/details?id=com.vantorgame.installed",
         "title":"Installed","reward":3,"portrait_pic":["a.png"]},
        {"id":"com.vantorgame.absent","url":"https://store.test/details?id=com.vantorgame.absent",
         "title":"Absent","reward":2,"portrait_pic":["b.png"]}]})",
          {"i.png"}, {"a.png", "b.png"});
    Start(server);
    ASSERT_TRUE(Settled());
    // Settled covers the downloads only; the board builds its list on its own, so it gets a
    // separate wait.
    ASSERT_TRUE(Await([&] { return board().inited; }));
    std::vector<AdRewardSave> list = board().GetAdRewardList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].appId, "com.vantorgame.installed");
    EXPECT_EQ(list[0].state, AdRewardSave::APP_STATE_INSTALLED);
    EXPECT_EQ(list[0].url,
              "https://store.test/details?id=com.vantorgame.installed&utm_source=com.vantorgame.solitaire"
              "&utm_campaign=more");
    EXPECT_EQ(list[0].icon, selfAd().selfAdIconList.at(0).iconUrl) << "the icon's cached file";
    EXPECT_EQ(list[0].reward, 3);
    EXPECT_EQ(list[1].state, AdRewardSave::APP_STATE_NOT_INTALL);
    EXPECT_EQ(list[1].icon, "");

    // Paying moves the entry to state 3. The entry stays in the stored text but drops out of the
    // list, which shrinks from two to one.
    board().SetRewardGot("com.vantorgame.installed");
    list = board().GetAdRewardList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].appId, "com.vantorgame.absent");
    EXPECT_NE(engine::PlayerPrefs::GetString(AdRewardBoard::kSaveKey).find("\"state\":3"), std::string::npos);
}

TEST_F(AdRewardBoardTest, AnUnreadableStoredListIsLoggedAndReplacedAtTheNextBuild) {
    // Three different failures: text that does not parse, an object where an array is expected,
    // and an array whose entry has a state of 9.
    for (const char* stored : {"not json", R"({"appId":"x"})", R"([{"appId":"x","state":9}])"}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetString(AdRewardBoard::kSaveKey, stored);
        engine::PlayerPrefs::Save();
        // The next run's board reads it.
        StopEngine();
        // The log is cleared after the restart and before the board is touched, so the count of 1
        // belongs to this reading alone and not to an earlier round.
        StartEngine();
        log.clear();
        EXPECT_FALSE(board().adRewardSave);
        EXPECT_EQ(LogCount("AdRewardBoard load data exp: "), 1);
    }
    // The last unreadable text is still stored here. A build from the configuration must succeed
    // all the same and give its one entry.
    Serve(server,
          R"({"show":"true","app":[{"id":"com.vantorgame.absent","url":"u?","portrait_pic":["b.png"]}]})", {},
          {"b.png"});
    Start(server);
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Await([&] { return board().inited; }));
    ASSERT_EQ(board().GetAdRewardList().size(), 1u);
}

}  // namespace
}  // namespace kit_selfad_test
