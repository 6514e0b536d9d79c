/*
 * Sends events through the Firebase, GameAnalytics and Umeng channels of a booted game and checks
 * the two places they can end up in: the debug log and the JSON lines file of AnalyticsLog.
 * Firebase events reach the file once Init has run, while the Umeng calls end in the log. The
 * expected line counts rely on each test starting with a harness of its own and no earlier lines.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GameHarness.h"
#include "engine/Records.h"
#include "services/AnalyticsDefines.h"
#include "services/AnalyticsLog.h"
#include "services/FirebaseEvent.h"
#include "services/FirebaseManager.h"
#include "services/GAEvent.h"
#include "services/UmengEvent.h"

using testing_support::GameHarness;

namespace {
// Parses each line as a record of its own. A missing file gives an empty list, because the first
// getline already fails.
std::vector<engine::RecordJson> Lines(const std::string& path) {
    std::vector<engine::RecordJson> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(engine::RecordJson::parse(line));
    return out;
}
}  // namespace

TEST(Analytics, EventsAreDroppedUntilTheServiceIsUpThenWrittenAsJsonLines) {
    GameHarness h;
    // Sent before Init, this event shows up in the log but not in the file, which is why one line
    // is expected below.
    FirebaseEvent::Instance()->OnEvent("fa_success_3");
    EXPECT_TRUE(h.LogContains("========== Firebase OnEvent fa_success_3"));
    FirebaseManager::Instance()->Init();
    EXPECT_TRUE(FirebaseManager::firebaseIsReady());
    EXPECT_EQ(FirebaseManager::Instance()->GetRemoteInt(FireBaseDefine::RemoteConfigShowCmp), 0);
    FirebaseEvent::Instance()->OnEvent("fa_success_6", {{"deal", "n5822"}});
    auto lines = Lines(AnalyticsLog::FilePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["channel"], "firebase");
    EXPECT_EQ(lines[0]["name"], "fa_success_6");
    EXPECT_EQ(lines[0]["parameters"]["deal"], "n5822");
    // The harness's clock at boot: the time written comes from the game's clock, not the
    // machine's.
    EXPECT_EQ(lines[0]["time"], 1767268800);
}

TEST(Analytics, PlayDayMilestonesAreSentOnceEachAndOnePerStart) {
    GameHarness h;
    FirebaseManager::Instance()->Init();
    auto* events = FirebaseEvent::Instance();
    // Day 1 reaches no milestone. The first call with 6 sends day 5, the second sends day 2, and
    // the third finds both sent and adds nothing.
    events->SendPlayDayMilestones(1);
    events->SendPlayDayMilestones(6);  // day 5 first, day 2 waits for the next start
    events->SendPlayDayMilestones(6);
    events->SendPlayDayMilestones(6);
    std::vector<std::string> names;
    for (auto& line : Lines(AnalyticsLog::FilePath())) names.push_back(line["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"fa_day_5_user", "fa_day_2_user"}));
    EXPECT_TRUE(events->GetEventSign("fa_day_2_user"));
}

TEST(Analytics, GameAnalyticsProgressionAndFlow) {
    GameHarness h;
    // A start without a level leaves no line in the file, so the first of the two lines is the
    // completion of n12.
    GAEvent::Instance()->SendProgression(GAEvent::kStart, "");
    GAEvent::Instance()->SendProgression(GAEvent::kComplete, "n12");
    // The second argument takes the place of {0} in the key, in the log and in the file alike.
    GAEvent::Instance()->SendFlow("ADBanner:Loaded:{0}", "admob");
    EXPECT_TRUE(h.LogContains("[VantorGame] [debug:GA ProgressionEvent: status=2;lid=n12]"));
    EXPECT_TRUE(h.LogContains("GA DesignEvent: flow:key=ADBanner:Loaded:admob"));
    auto lines = Lines(AnalyticsLog::FilePath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["parameters"]["level"], "n12");
    EXPECT_EQ(lines[1]["parameters"]["id"], "ADBanner:Loaded:admob");
}

TEST(Analytics, UsageHookOnlyLogsInItsFormats) {
    GameHarness h;
    UmengEvent::Instance()->UmengOnEvent("game_start_normal", "play");
    UmengEvent::Instance()->UmengOnEvent("stats_open");
    UmengEvent::Instance()->UmengStartLevel("4");
    EXPECT_TRUE(h.LogContains("============umeng onevent: game_start_normal:play============="));
    EXPECT_TRUE(h.LogContains("============umeng onevent: stats_open============="));
    EXPECT_TRUE(h.LogContains("UmengStartLevel umengid: 4"));
    // The stream fails to open because no Umeng call has created the file.
    EXPECT_FALSE(std::ifstream(AnalyticsLog::FilePath()).good());
}
