/*
 * Checks the plain data side of self-promotion without a server: icon entries and configuration
 * texts are parsed, weights are turned into a draw, and a unit is turned into the address to open.
 * Each test calls its function directly and shares nothing with the others. Malformed input is
 * either refused with an empty optional or replaced by a default, and the tables show which of the
 * two applies.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SelfAdFixture.h"
#include "kit/SelfAdData.h"

namespace kit_selfad_test {
namespace {

using namespace VantorSDK;

class SelfAdDataTest : public kit_test::KitTest {};

TEST_F(SelfAdDataTest, AnIconEntryGivesItsWeightAndPackageOrIsLeftOut) {
    struct Case {
        const char* entry;
        bool kept;
        int priority;
        const char* id;
    };
    // An entry is a file name, then optionally a weight and a package. A missing weight counts as
    // 1 and a negative one as 0, so "a.png,-2" is kept with 0. A weight that is empty or no number
    // refuses the entry, as does an empty name or one with a path in it.
    const Case cases[] = {
        {"a.png", true, 1, ""},        {"a.png,3,com.vantorgame.x", true, 3, "com.vantorgame.x"},
        {"a.png,0", true, 0, ""},      {"a.png,-2", true, 0, ""},
        {"a.png,heavy", false, 0, ""}, {"a.png,", false, 0, ""},
        {",3", false, 0, ""},          {"../a.png", false, 0, ""},
        {"sub/a.png,2", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::optional<SelfAdIconData> icon = ReadIconEntry(c.entry);
        ASSERT_EQ(icon.has_value(), c.kept);
        // For a refused entry the priority and id columns are only fillers.
        if (!icon) continue;
        EXPECT_EQ(icon->priority, c.priority);
        EXPECT_EQ(icon->id, c.id);
        EXPECT_FALSE(icon->isLoaded);
    }
}

TEST_F(SelfAdDataTest, TheQuitReferrerIsThePercentEncodedSourceCampaignAndKind) {
    SelfAdUnitData unit;
    unit.url = "https://play.google.com/store/apps/details?id=com.vantorgame.gemgarden";
    unit.assetsPortrait.push_back({"p1.jpg", "/cache/p1", 1, true});
    const std::optional<SelfAdUnit> shown = unit.GetAdAsset("quit");
    ASSERT_TRUE(shown);
    // Decoded, the referrer reads utm_source=com.vantorgame.solitaire&utm_campaign=p1.jpg,quit.
    // Its inner "=" and "&" must be encoded, or the store address would be split into further
    // parameters at them.
    EXPECT_EQ(shown->url,
              "https://play.google.com/store/apps/details?id=com.vantorgame.gemgarden"
              "&referrer=utm_source%3Dcom.vantorgame.solitaire%26utm_campaign%3Dp1.jpg%2Cquit");
    EXPECT_EQ(shown->texture, "/cache/p1");
    EXPECT_EQ(shown->assetName, "p1.jpg");
    // Escaping works on UTF-8 bytes: é is the two bytes C3 A9, and a space becomes %20, not a plus
    // sign.
    EXPECT_EQ(EscapeDataString("a-Z_9.~ é/"), "a-Z_9.~%20%C3%A9%2F");
}

TEST_F(SelfAdDataTest, DrawsFollowTheWeightsAndNeverPickWeightZero) {
    struct Case {
        const char* what;
        std::vector<int> weights;
        std::vector<double> shares;  // expected share of each candidate
    };
    // A share is the weight over the sum of the positive weights: 3 of 4 gives 0.75. The -5 counts
    // as 0, so index 1 takes every draw in the last case.
    const Case cases[] = {
        {"3 and 1", {3, 1}, {0.75, 0.25}},
        {"1 and 0", {1, 0}, {1, 0}},
        {"0, 2 and negative", {0, 2, -5}, {0, 1, 0}},
    };
    // With 4000 draws a share of 0.75 has a standard deviation of about 0.007, so the tolerance of
    // 0.03 leaves more than four deviations.
    constexpr int kDraws = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) ++counts[WeightedDraw(c.weights)];
        EXPECT_EQ(counts.count(-1), 0u);
        for (size_t i = 0; i < c.shares.size(); ++i)
            EXPECT_NEAR(double(counts[int(i)]) / kDraws, c.shares[i], 0.03) << "candidate " << i;
    }
    EXPECT_EQ(WeightedDraw({0, 0}), -1);
    EXPECT_EQ(WeightedDraw({}), -1);
}

TEST_F(SelfAdDataTest, AConfigurationThatIsNotAnObjectIsRefusedAndBadMembersTakeDefaults) {
    for (const char* text : {"", "not json", "[1,2]", "\"true\"", "{\"show\":"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(JsonSelfAd::Read(text));
    }
    // One text mixes several bad members. The 7 is dropped from app, "heavy" and -3 become 0, and
    // the 1 is dropped from the pictures. The text "4" still counts as the number 4, while an icon
    // that is a text and not an array gives an empty list.
    const std::optional<JsonSelfAd> read = JsonSelfAd::Read(
        R"({"show":true,"icon":"a.png","app":[7,{"id":"x","priority":"heavy","reward":-3,"portrait_pic":[1,"p.png"]},)"
        R"({"id":"y","priority":"4"}]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->show, "") << "a boolean is not the text \"true\"";
    EXPECT_TRUE(read->icon.empty());
    ASSERT_EQ(read->app.size(), 2u) << "the entry that is no object is left out";
    EXPECT_EQ(read->app[0].priority, 0);
    EXPECT_EQ(read->app[0].reward, 0);
    EXPECT_EQ(read->app[0].portrait_pic, std::vector<std::string>{"p.png"});
    EXPECT_EQ(read->app[1].priority, 4);
}

}  // namespace
}  // namespace kit_selfad_test
