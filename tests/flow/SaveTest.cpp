#include "FlowFixture.h"
#include "data/Stats.h"
#include "engine/PlayerPrefs.h"
#include "table/MoveHistory.h"

namespace flow_testing {
namespace {

using Save = FlowTest;

TEST_F(Save, APausedGameResumesWithTheSamePilesFiguresAndUndoList) {
    Settle();
    std::vector<std::vector<std::string>> after;  // the piles after each draw
    for (int i = 0; i < 3; ++i) {
        game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
        h.Step(30);
        after.push_back(PileTexts());
    }
    Stats::Instance()->score = 35;
    h.Pause();
    const std::string figures = Stats::Instance()->ToJsonString();
    h.Reboot();
    Settle();
    EXPECT_EQ(PileTexts(), after[2]);
    EXPECT_EQ(Stats::Instance()->ToJsonString(), figures);
    EXPECT_EQ(game().gameType, GameControl::GameType::normal);
    EXPECT_FALSE(game().currentRound.has_value());
    ASSERT_EQ(MoveHistory::Instance()->Count(), 3);
    game().UndoMove();
    h.Step(30);
    EXPECT_EQ(PileTexts(), after[1]) << "undo reaches back across the restart";
}

TEST_F(Save, EveryMoveAndUndoIsSavedAtOnceWithoutAPause) {
    Settle();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step();
    const std::string waste = game().cardDraw->ToJsonString();
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveHistory_CardDraw"), waste);
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveHistory_MoveList"), MoveHistory::Instance()->ToJsonString());
    game().UndoMove();
    h.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveHistory_CardDraw"), game().cardDraw->ToJsonString());
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveHistory_MoveList"), "[]");
}

TEST_F(Save, AStoredUndoListThatDoesNotFitTheTableIsDropped) {
    Settle();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    h.Pause();
    const std::vector<std::string> piles = PileTexts();
    engine::PlayerPrefs::SetString("SaveHistory_MoveList", R"([{"from":7,"to":0,"count":5}])");
    engine::PlayerPrefs::Save();
    h.Reboot();
    Settle();
    EXPECT_EQ(PileTexts(), piles) << "the game resumes";
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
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
