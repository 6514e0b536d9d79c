#include "FlowFixture.h"
#include "data/DataStatistics.h"
#include "data/TotalStats.h"
#include "table/MoveHistory.h"

namespace flow_testing {
namespace {

using Deal = FlowTest;

TEST_F(Deal, ANewGameOverAnUnfinishedOneRaisesThePointsAndRecordsALoss) {
    struct Case {
        bool won;
        int pointsRise;
        int lossesRecorded;
    };
    for (const Case& c : {Case{false, 20, 1}, Case{true, 0, 0}}) {
        Settle();
        DataStatistics& statistics = *DataStatistics::Instance();
        statistics.dataSave.playtimes = 10;  // past the protection of new players
        statistics.dataSave.difficultyPoint = 50;
        const int played = TotalStats::Instance()->GetDraw1Stats().gamePlayed;
        game().isWin = c.won;
        game().StartNewGame();
        Settle();
        EXPECT_EQ(statistics.dataSave.difficultyPoint, 50 + c.pointsRise) << "won " << c.won;
        EXPECT_EQ(TotalStats::Instance()->GetDraw1Stats().gamePlayed, played + c.lossesRecorded) << "won " << c.won;
    }
}

TEST_F(Deal, TheCardsStayTheSame52AfterManyDeals) {
    for (int round = 0; round < 4; ++round) {
        Settle();
        std::set<CardBase*> seen;
        for (CardSlot* pile : Piles())
            for (CardBase* card : pile->cardStack) {
                EXPECT_TRUE(seen.insert(card).second) << card->ToString();
                EXPECT_EQ(card->slot, pile);
            }
        EXPECT_EQ(seen.size(), 52u);
        EXPECT_EQ(game().cardDeck->Count(), 24);
        game().StartNewGame();
    }
}

TEST_F(Deal, UndoIsRefusedWhileDealingAutoPlayingAndAfterAWin) {
    Settle();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
    for (auto refuse : {+[](GameControl& g) { g.autoPlaying = true; }, +[](GameControl& g) { g.isWin = true; }}) {
        refuse(game());
        game().UndoMove();
        EXPECT_EQ(MoveHistory::Instance()->Count(), 1);
        game().autoPlaying = game().isWin = false;
    }
    game().StartNewGame();
    ASSERT_TRUE(h.RunUntil([this] { return game().autoPlaying; }));
    game().UndoMove();
    EXPECT_EQ(MoveHistory::Instance()->Count(), 1) << "the old game's history is untouched while dealing";
}

TEST_F(Deal, RestartRecreatesTheDealEvenAfterTheProgramRestarted) {
    Settle();
    const std::vector<std::string> dealt = PileTexts();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    h.Pause();
    h.Reboot();
    Settle();
    ASSERT_NE(PileTexts(), dealt);
    game().RestartGame();
    Settle();
    EXPECT_EQ(PileTexts(), dealt);
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
}

}  // namespace
}  // namespace flow_testing
