#include "FlowFixture.h"
#include "data/Stats.h"
#include "engine/PlayerPrefs.h"
#include "table/MoveHistory.h"

namespace flow_testing {
namespace {

using Save = FlowTest;

TEST_F(Save, APausedGameResumesWithTheSamePilesAndFigures) {
    Settle();
    for (int i = 0; i < 3; ++i) {
        game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
        h.Step(30);
    }
    const std::vector<std::string> piles = PileTexts();
    Stats::Instance()->score = 35;
    h.Pause();
    const std::string figures = Stats::Instance()->ToJsonString();
    h.Reboot();
    Settle();
    EXPECT_EQ(PileTexts(), piles);
    EXPECT_EQ(Stats::Instance()->ToJsonString(), figures);
    EXPECT_EQ(game().gameType, GameControl::GameType::normal);
    EXPECT_FALSE(game().currentRound.has_value());
    game().UndoMove();
    EXPECT_EQ(PileTexts(), piles) << "moves before the save cannot be undone";
}

TEST_F(Save, ADamagedSaveIsClearedAndANewGameDealt) {
    struct Case {
        const char* what;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"not a pile text", "SaveHistory_CardSite_0", "{\"anchorIndex\":0,\"cards\":[{\"suit\":"},
        {"a card twice", "SaveHistory_CardSite_0",
         "{\"anchorIndex\":0,\"cards\":[{\"suit\":0,\"rank\":1,\"flip\":true},{\"suit\":0,\"rank\":1,\"flip\":true}]}"},
        {"a face-up stock", "SaveHistory_CardDeck",
         "{\"anchorIndex\":6,\"cards\":[{\"suit\":0,\"rank\":1,\"flip\":true}]}"},
        {"a game type that is no number", "SaveHistory_GameType", "x"},
    };
    for (const Case& c : cases) {
        Settle();
        h.Pause();
        engine::PlayerPrefs::SetString(c.key, c.text);
        engine::PlayerPrefs::Save();
        h.Reboot();
        ASSERT_TRUE(h.RunUntil([this] { return Booted(); }));
        h.Step(2);
        EXPECT_EQ(engine::PlayerPrefs::GetString("Stats"), "") << c.what;
        EXPECT_TRUE(h.LogContains("the saved game is damaged")) << c.what;
        Settle();
    }
}

}  // namespace
}  // namespace flow_testing
