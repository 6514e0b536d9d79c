#include <gtest/gtest.h>

#include "GameHarness.h"
#include "data/GameSaveData.h"
#include "kit/GameSaveData.h"

using testing_support::GameHarness;

namespace {
struct WandRecord {
    int count = 0;
    int fetchTimesToday = 0;
    std::vector<int> history;
    RECORD_MEMBERS(WandRecord, count, fetchTimesToday, history)
};
}  // namespace

TEST(GameSaveData, RecordsKeepTheirMembersInDeclarationOrderAndSurviveARestart) {
    GameHarness h;
    GameSaveData::Instance()->Save("magicWand", WandRecord{3, 1, {5, 6}});
    EXPECT_EQ(GameSaveData::Instance()->Load("magicWand"), R"({"count":3,"fetchTimesToday":1,"history":[5,6]})");
    h.Reboot();
    auto loaded = GameSaveData::Instance()->Load<WandRecord>("magicWand");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->count, 3);
    EXPECT_EQ(loaded->history, (std::vector<int>{5, 6}));
}

TEST(GameSaveData, AbsentEmptyAndUnreadableRecordsYieldNone) {
    GameHarness h;
    auto* store = GameSaveData::Instance();
    EXPECT_FALSE(store->Exist("magicWand"));
    EXPECT_EQ(store->Load("magicWand"), "");
    EXPECT_FALSE(store->Load<WandRecord>("magicWand"));
    store->Save("magicWand", std::string());
    EXPECT_TRUE(store->Exist("magicWand"));
    EXPECT_FALSE(store->Load<WandRecord>("magicWand"));
    store->Save("magicWand", std::string("{not json"));
    EXPECT_FALSE(store->Load<WandRecord>("magicWand"));
    EXPECT_TRUE(h.LogContains("Record 'magicWand' is unreadable"));
}

TEST(GameSaveData, KitDefaultSaveIsNotFlushedUntilTheNextSave) {
    GameHarness h;
    auto* kit = VantorSDK::GameSaveData::Instance();
    kit->DefaultSave("AdRewardSave", 7);
    EXPECT_EQ(kit->GetData("AdRewardSave"), "7");
    kit->Save("lastDT", 1);
    h.Reboot();
    EXPECT_EQ(VantorSDK::GameSaveData::Instance()->Load<int>("AdRewardSave"), 7);
    EXPECT_EQ(VantorSDK::GameSaveData::Instance()->Load<int>("lastDT"), 1);
}
