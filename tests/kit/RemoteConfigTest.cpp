/*
 * Drives the remote configuration against a local HTTP server. The kit starts as on Android, the
 * service fetches the file at ConfigPath, and its string values are then read through the source
 * that AdConfig holds. When the probe key keeps reading empty, a CSV file at FallbackPath is
 * fetched as well, and once it has been read its values replace those of the service. The order
 * counts: a test puts its files and creates AsAndroid before StartKit, which begins the fetch, and
 * waits for Fetched before it looks at the outcome.
 */
#include <string>
#include <vector>

#include "KitFixture.h"
#include "kit/AdConfig.h"
#include "kit/AdSdk.h"
#include "kit/PubSub.h"
#include "kit/RemoteConfigService.h"
#include "kit/ServiceRemoteConfig.h"

namespace kit_test {
namespace {

using VantorSDK::AdConfig;
using VantorSDK::AdSdk;
using VantorSDK::RemoteConfigProvider;
using VantorSDK::RemoteConfigService;
using VantorSDK::ServiceRemoteConfig;

class RemoteConfigTest : public KitTest {
  protected:
    // Starts the kit as the game does on a phone, counting the "ad_config_inited" posts.
    void StartKit() {
        auto count = [this](AdConfig*) { ++posted; };
        // The listener is added before InitAds, so no post made during the start can be missed.
        VantorSDK::PubSub::AddListener<AdConfig*>(AdConfig::AD_CONFIG_INITED, {this, count});
        AdSdk::Instance()->InitAds(nullptr);
        ASSERT_NE(config(), nullptr);
    }
    // Waits for the end of the fetch, not for its success: the failing cases use it too and then
    // look at ready and posted.
    bool Fetched() {
        return Await([] { return !RemoteConfigService::Instance()->fetching(); });
    }
    // The pointer belongs to AdSdk and is asked for on each call, so no test holds an old one
    // across a restart of the engine.
    AdConfig* config() { return AdSdk::Instance()->adConfig.get(); }
    // Needs a configuration to exist, so it may be called only after StartKit.
    RemoteConfigProvider& source() { return *config()->remoteConfig; }

    // Counts over the life of the fixture object; a test that starts the kit several times must
    // reset it itself.
    int posted = 0;
};

TEST_F(RemoteConfigTest, ASuccessfulFetchMakesTheSourceReadyAndPostsTheParsedConfiguration) {
    TestServer server;
    // ConfigPath begins with a slash, as a request path does, while Put takes the path without it.
    // Of the four values, "count" and "nested" are not strings, which gives the 2 in the log line
    // checked below.
    server.Put(
        ConfigPath().substr(1),
        R"({"ad_provider": "admob=1;own=1", "ad_opts": "banner_on=1", "count": 5, "nested": {"a": "b"}})");
    AsAndroid android(server.address());
    StartKit();
    EXPECT_EQ(source().GetValue("ad_provider"), "") << "nothing is read before the fetch completes";
    ASSERT_TRUE(Fetched());
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(source().ready);
    EXPECT_TRUE(config()->isInit);
    EXPECT_TRUE(config()->showBanner);
    EXPECT_EQ(config()->providers, (std::vector<std::string>{"admob", "own"}));
    EXPECT_EQ(source().GetValue("count"), "") << "values that are not strings are left out";
    EXPECT_EQ(LogCount("[VantorSDK]:ServiceRemoteConfig status: Success"), 1);
    EXPECT_EQ(LogCount("2 values of the configuration are not strings"), 1);
    EXPECT_EQ(server.RequestCount(ConfigPath()), 1);
}

TEST_F(RemoteConfigTest, AFetchThatFailsLeavesTheSourceNotReadyAndNothingPosted) {
    // Selects the address the kit gets: the running server, an empty one, or one where nothing
    // listens. In the last two cases the test server still runs but is not asked.
    enum class Server { Serving, None, Closed };
    struct Case {
        const char* what;
        kitserver::Options options;
        const char* body;  // nullptr: no file
        Server server = Server::Serving;
    };
    // These three servers are given well-formed bodies, so the failure comes from the way the
    // server answers and not from the file.
    kitserver::Options failing, garbage, dropping;
    failing.failFirst = 1;
    garbage.garbage = true;
    dropping.drop = true;
    // Must outlive cases, because Case keeps only the pointer from c_str().
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const std::vector<Case> cases = {
        {"no kit server", {}, "{}", Server::None},
        {"nothing listens", {}, "{}", Server::Closed},
        {"404", {}, nullptr},
        {"500", failing, R"({"ad_provider": "admob=1"})"},
        {"bytes that are neither JSON nor UTF-8", garbage, R"({"ad_provider": "admob=1"})"},
        {"text that is not JSON", {}, "ad_provider=admob=1"},
        {"JSON that is not an object", {}, R"(["ad_provider", "admob=1"])"},
        {"JSON nested too deep", {}, deep.c_str()},
        {"an answer cut off half-way", dropping, R"({"ad_provider": "admob=1", "ad_opts": "banner_on=1"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh engine, an empty log and a zero count, since the checks below
        // expect exactly one failure line per case. The log is cleared while the engine is
        // stopped, so lines from its shutdown go too.
        StopEngine();
        log.clear();
        StartEngine();
        posted = 0;
        TestServer server(c.options);
        if (c.body) server.Put(ConfigPath().substr(1), c.body);
        AsAndroid android(c.server == Server::Serving  ? server.address()
                          : c.server == Server::Closed ? ClosedAddress()
                                                       : std::string());
        StartKit();
        ASSERT_TRUE(Fetched());
        EXPECT_EQ(posted, 0);
        EXPECT_FALSE(source().ready);
        EXPECT_FALSE(config()->isInit);
        EXPECT_EQ(source().GetValue("ad_provider"), "");
        EXPECT_EQ(AdSdk::Instance()->GetRatePopTimes(), 0);
        EXPECT_EQ(LogCount("ServiceRemoteConfig status: Failed"), 1);
    }
}

TEST_F(RemoteConfigTest, ASlowServerHoldsUpNoFrame) {
    kitserver::Options slow;
    slow.slowSeconds = 3;
    TestServer server(slow);
    server.Put(ConfigPath().substr(1), R"({"ad_provider": "admob=1"})");
    AsAndroid android(server.address());
    StartKit();
    // If a frame waited for the answer, the 3 seconds would pass inside this loop and fetching
    // would already be false after it.
    for (int frame = 0; frame < 30; ++frame) engine->RunFrame();
    EXPECT_TRUE(RemoteConfigService::Instance()->fetching())
        << "30 frames ran while the answer was on its way";
    ASSERT_TRUE(Fetched());
    EXPECT_EQ(posted, 1);
}

TEST_F(RemoteConfigTest, EmptyProbeReadingsFetchTheFallbackFileOnTheirTimetableAndItsValuesWin) {
    TestServer server;
    server.Put(ConfigPath().substr(1), R"({"ad_provider": "admob=1", "app_opts": "rate_pop=2"})");
    server.Put(FallbackPath().substr(1),
               "key,type,value\nad_provider_abid,string,admobbid=1\napp_opts,string,rate_pop=4\n");
    AsAndroid android(server.address());
    StartKit();
    ASSERT_TRUE(Fetched());
    ASSERT_TRUE(source().ready);
    EXPECT_EQ(AdSdk::Instance()->GetRatePopTimes(), 2);

    struct Reading {
        double at;
        int counted;
    };
    // An empty reading counts only when enough time has passed since the last one counted: 3.5 s
    // is too short and 7 s is enough. So 0, 7, 14, 21 and 28 count, giving 5, and the readings
    // between them do not push the timetable back.
    const std::vector<Reading> readings = {{0, 1},    {1, 1},  {3.5, 1},  {7, 2},  {10.5, 2}, {14, 3},
                                           {17.5, 3}, {21, 4}, {24.5, 4}, {28, 5}, {29, 5}};
    double now = 0;
    for (const Reading& r : readings) {
        SCOPED_TRACE("reading at " + std::to_string(r.at) + " s");
        // The table holds absolute times, so only the difference to the previous reading is run.
        RunSeconds(r.at - now);
        now = r.at;
        EXPECT_EQ(source().GetValue(ServiceRemoteConfig::kProbeKey), "");
        EXPECT_EQ(ServiceRemoteConfig::probe().retryTimes, r.counted);
        // From the last reading on, the request may already be on its way, so its count is no
        // longer fixed here.
        if (r.at < 29) {
            EXPECT_EQ(server.RequestCount(FallbackPath()), 0);
        }
    }
    source().GetValue(ServiceRemoteConfig::kProbeKey);  // merged with the request in flight
    ASSERT_TRUE(Await([&] { return RemoteConfigProvider::fallback().isFromCDN; }));
    EXPECT_EQ(server.RequestCount(FallbackPath()), 1);
    EXPECT_EQ(source().GetValue(ServiceRemoteConfig::kProbeKey), "admobbid=1");
    EXPECT_EQ(source().GetValue("ad_provider"), "")
        << "a key the file lacks reads empty, whatever the service has";
    // The service said rate_pop=2 and the file says 4: the option is taken from the file once that
    // has been read.
    EXPECT_EQ(AdSdk::Instance()->GetRatePopTimes(), 4);
}

TEST_F(RemoteConfigTest, AValueOnTheProbeKeyMeansTheServiceIsCompleteAndNoFileIsFetched) {
    TestServer server;
    server.Put(ConfigPath().substr(1), R"({"ad_provider_abid": "admobbid=1"})");
    AsAndroid android(server.address());
    StartKit();
    ASSERT_TRUE(Fetched());
    // Check and isAvailable are reached through the derived type. The cast is not checked at run
    // time and relies on the kit having created a ServiceRemoteConfig.
    auto& service = static_cast<ServiceRemoteConfig&>(source());
    EXPECT_EQ(service.GetValue(ServiceRemoteConfig::kProbeKey), "admobbid=1");
    EXPECT_TRUE(service.isAvailable);
    // Eight empty readings 4 s apart cover 32 s, longer than the 28 s in which five are counted
    // when the probe key has had no value.
    for (int i = 0; i < 8; ++i) {
        RunSeconds(4);
        service.Check("");
    }
    EXPECT_EQ(ServiceRemoteConfig::probe().retryTimes, 0);
    EXPECT_EQ(server.RequestCount(FallbackPath()), 0);
}

TEST_F(RemoteConfigTest, ALongOrFlawedFallbackFileIsReadOverSeveralFrames) {
    std::string table = "key,type,value,segment,priority\n";
    for (int i = 0; i < 100000; ++i)
        table += "k" + std::to_string(i) + ",string,v" + std::to_string(i) + ",all,0\n";
    // The header names five columns. "short" fills two, so three errors are logged for it, yet it
    // still becomes a row, as does the one with the open quote; the blank line does not. That
    // makes 100000 + 2 rows.
    table += "short,string\n\"open,string,v\n\n";
    TestServer server;
    server.Put(FallbackPath().substr(1), table);
    AsAndroid android(server.address());
    RemoteConfigProvider::FetchFromCDN();
    ASSERT_TRUE(Await([] { return RemoteConfigProvider::fallback().reading; }));
    // The table is large so that one more frame cannot finish it; isFromCDN turns true only when
    // all rows are in.
    engine->RunFrame();
    EXPECT_FALSE(RemoteConfigProvider::fallback().isFromCDN) << "the file is still being read";
    ASSERT_TRUE(Await([] { return RemoteConfigProvider::fallback().isFromCDN; }));
    const auto& rows = RemoteConfigProvider::fallback().configs;
    ASSERT_EQ(rows.size(), 100002u);
    EXPECT_EQ(RemoteConfigProvider::GetValueFromCache("k99999"), "v99999");
    EXPECT_EQ(RemoteConfigProvider::GetValueFromCache("short"), "");
    EXPECT_EQ(RemoteConfigProvider::GetValueFromCache("\"open"), "v") << "an unbalanced quote is text";
    EXPECT_EQ(LogCount("CsvUtil: error parsing line 'short,string': not enough fields"), 3);
}

TEST_F(RemoteConfigTest, AnEmptyFallbackFileMakesEveryValueEmpty) {
    TestServer server;
    server.Put(ConfigPath().substr(1), R"({"ad_provider": "admob=1"})");
    // An empty file is still an answer: it counts as read, has no rows, and so hides the service's
    // "admob=1".
    server.Put(FallbackPath().substr(1), "");
    AsAndroid android(server.address());
    StartKit();
    ASSERT_TRUE(Fetched());
    RemoteConfigProvider::FetchFromCDN();
    ASSERT_TRUE(Await([] { return RemoteConfigProvider::fallback().isFromCDN; }));
    EXPECT_TRUE(RemoteConfigProvider::fallback().configs.empty());
    EXPECT_EQ(source().GetValue("ad_provider"), "");
}

}  // namespace
}  // namespace kit_test
