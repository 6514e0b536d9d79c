// The game on packaged files that are damaged: what cannot be read is refused with a short log
// line, and the game goes on without it or ends rather than hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "GameHarness.h"
#include "GameIdle.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "table/CardAnchor.h"
#include "table/SolvableData.h"

namespace fs = std::filesystem;
using testing_support::GameHarness;

namespace {

// Seven groups of one to seven cards separated by bars, 28 cards in all.
const char* const kDeal =
    "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 1-2 3-3 |"
    "1-12 2-5 2-3 1-7 0-5 3-13 0-4";

// Text nested depth levels deep.
std::string Nested(int depth) {
    // A depth of 3 gives "[[[]]]". The text is well-formed JSON, so its depth is the only thing
    // wrong with it.
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

// Each test prepares files under its own temporary directory and then starts a harness on them.
// The files must be damaged before the harness is created, so that the game meets them as it
// starts.
class DamagedAssets : public ::testing::Test {
  protected:
    // The harness is destroyed first, so the game is gone before its files are deleted.
    ~DamagedAssets() override {
        harness.reset();
        fs::remove_all(assets);
    }

    // A copy of the packaged assets to damage.
    void CopyAssets() { fs::copy(SOLITAIRE_ASSETS, assets, fs::copy_options::recursive); }
    // Creates missing folders, so it works with or without CopyAssets, and replaces a file that is
    // already there.
    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((fs::path(assets) / file).parent_path());
        std::ofstream(fs::path(assets) / file, std::ios::trunc) << text;
    }
    void BootGame() {
        GameHarness::Options options;
        options.assetsPath = assets;
        options.registerScenes = RegisterGameScenes;
        options.firstScene = "LoadingScene";
        harness = std::make_unique<GameHarness>(options);
    }
    // The longest line the log has seen.
    size_t LongestLogLine() const {
        size_t longest = 0;
        for (const std::string& line : harness->log()) longest = std::max(longest, line.size());
        return longest;
    }

    std::string assets = testing_support::MakeTempDir("damaged-assets");
    std::unique_ptr<GameHarness> harness;
};

TEST_F(DamagedAssets, ACatalogueNested200000DeepIsRefusedAndTheGameDealsShuffled) {
    CopyAssets();
    // Entry "1" is a readable deal. An empty roundList below therefore means that the catalogue
    // was refused as a whole, not entry by entry.
    Write("Resources/Levels/levels.json", R"({"1": {"id": 1, "data": ")" + std::string(kDeal) +
                                              R"(", "lv": 0}, "2": )" + Nested(200000) + "}");
    BootGame();
    ASSERT_TRUE(harness->RunUntil(testing_support::GameIdle, 3000));
    harness->RunSeconds(3);
    EXPECT_TRUE(SolvableData::Instance()->roundList.empty());
    EXPECT_TRUE(harness->LogContains("\"Levels/levels\""));
    EXPECT_FALSE(GameControl::gameControl->currentRound);
    size_t dealt = 0;
    for (const CardAnchor* column : GameControl::gameControl->cardAnchorList)
        dealt += column->cardStack.size();
    // Seven columns of one to seven cards: 1 + 2 + 3 + 4 + 5 + 6 + 7 = 28.
    EXPECT_EQ(dealt, 28u);
}

TEST_F(DamagedAssets, DealEntriesThatCannotBeReadAreSkippedInShortLogLines) {
    const std::string deal(kDeal);
    // Only "good" can be read. 10000000000 is above the int maximum of 2147483647,
    // 18446744073709551615 also exceeds a signed 64-bit integer, and 1e300 is beyond a float's
    // range of about 3.4e38. The last entry pairs data of the wrong kind with a 100000-character
    // key, to see whether the log repeats the key in full.
    nlohmann::json catalogue = {
        {"good", {{"id", 7}, {"data", deal}, {"lv", 0}}},
        {"id beyond an int", {{"id", 10000000000LL}, {"data", deal}, {"lv", 0}}},
        {"id beyond any int", {{"id", 18446744073709551615ULL}, {"data", deal}, {"lv", 0}}},
        {"band beyond a float", {{"id", 8}, {"data", deal}, {"lv", 1e300}}},
        {"id of the wrong kind", {{"id", "9"}, {"data", deal}, {"lv", 0}}},
        {std::string(100000, 'k'), {{"id", 10}, {"data", 5}, {"lv", 0}}},
    };
    Write("Resources/Levels/levels.json", catalogue.dump());
    // The first line is a good daily deal, and the second is one enormous number that must be
    // dropped.
    Write("StreamingAssets/sd", deal + "\n" + std::string(100000, '9') + "\n");
    // No scenes are registered and the assets were not copied: the store is tested on these two
    // files alone.
    GameHarness::Options options;
    options.assetsPath = assets;
    harness = std::make_unique<GameHarness>(options);

    const SolvableData& store = *SolvableData::Instance();
    // These two must be assertions, as begin() and front() below need an entry to exist.
    ASSERT_EQ(store.roundList.size(), 1u);
    ASSERT_EQ(store.roundList.begin()->second.size(), 1u);
    EXPECT_EQ(store.roundList.begin()->second.front().id, 7);
    EXPECT_EQ(store.dailyRoundList, std::vector<std::string>{deal});
    // A key or line of 100000 characters logged in full would break this limit.
    EXPECT_LT(LongestLogLine(), 1000u);
}

TEST_F(DamagedAssets, ASceneThatCannotBeBuiltEndsTheGame) {
    CopyAssets();
    // Only this template is removed, so the game still starts at LoadingScene and fails when the
    // main scene is due.
    fs::remove(fs::path(assets) / "Resources/Prefabs/MainScene.json");
    BootGame();
    EXPECT_TRUE(harness->RunUntil([this] { return !harness->running(); }, 600));
    EXPECT_TRUE(harness->LogContains("Prefabs/MainScene"));
}

}  // namespace
