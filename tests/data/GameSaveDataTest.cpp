/*
 * Checks the game's and the kit's keyed record stores: text saved under a key, structs converted
 * to and from JSON, and what is still there after a restart. Each test builds a GameHarness before
 * it touches a store, and Reboot() stands for a restart, so the stores are fetched again through
 * Instance() after it. WandRecord is the typed record read back here; its number and list fields
 * are where wrong kinds and oversized numbers are tried.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "data/GameSaveData.h"
#include "kit/GameSaveData.h"

using testing_support::GameHarness;

namespace {
// The order given to RECORD_MEMBERS is the order of the keys in the stored text, which the first
// test compares letter by letter.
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
    EXPECT_EQ(GameSaveData::Instance()->Load("magicWand"),
              R"({"count":3,"fetchTimesToday":1,"history":[5,6]})");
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
    // An empty text still counts as a stored record for Exist, though no WandRecord can be read
    // from it.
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
    // The value is readable at once through GetData, but it is the Save of another key below that
    // must carry both through the reboot.
    kit->DefaultSave("AdRewardSave", 7);
    EXPECT_EQ(kit->GetData("AdRewardSave"), "7");
    kit->Save("lastDT", 1);
    h.Reboot();
    EXPECT_EQ(VantorSDK::GameSaveData::Instance()->Load<int>("AdRewardSave"), 7);
    EXPECT_EQ(VantorSDK::GameSaveData::Instance()->Load<int>("lastDT"), 1);
}

TEST(GameSaveData, RecordsReadWithoutThrowingAndTheirNumbersWithinTheirFields) {
    struct Case {
        std::string text;
        std::optional<int> count;  // none: the record is unreadable
        std::vector<int> history = {};
    };
    // Numbers beyond int stop at the nearest limit (1e300 gives INT_MAX) and fractions are cut
    // toward zero (2.9 gives 2). A wrong kind, a top level that is no object, 1e999 or deep
    // nesting makes the whole record unreadable. A field missing from the text keeps its initial
    // value, hence count 0 in the history case.
    const std::vector<Case> cases = {
        {R"({"count":1e300})", INT_MAX},
        {R"({"count":-1e300})", INT_MIN},
        {R"({"count":18446744073709551615})", INT_MAX},
        {R"({"count":-9223372036854775808})", INT_MIN},
        {R"({"count":2.9})", 2},
        {R"({"history":[1e300,-7]})", 0, {INT_MAX, -7}},
        {R"({"count":"3"})", std::nullopt},
        {R"({"history":{"a":1}})", std::nullopt},
        {R"({"history":[[1]]})", std::nullopt},
        {"[1]", std::nullopt},
        {"3", std::nullopt},
        {"null", std::nullopt},
        {R"({"count":1e999})", std::nullopt},
        {std::string(10000, '[') + std::string(10000, ']'), std::nullopt},
        {R"({"history":)" + std::string(100, '[') + std::string(100, ']') + "}", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        GameHarness h;
        GameSaveData::Instance()->Save("magicWand", c.text);
        std::optional<WandRecord> record = GameSaveData::Instance()->Load<WandRecord>("magicWand");
        ASSERT_EQ(record.has_value(), c.count.has_value());
        if (!record) {
            // The message gives the size of the text, for example 13 bytes for {"count":"3"}.
            EXPECT_TRUE(h.LogContains("Record 'magicWand' is unreadable (" + std::to_string(c.text.size()) +
                                      " bytes"));
            continue;
        }
        EXPECT_EQ(record->count, *c.count);
        EXPECT_EQ(record->history, c.history);
    }
}
