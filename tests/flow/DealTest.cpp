/*
 * Exercises what happens when one deal replaces another: the scoring of the abandoned game, the
 * set of cards, undo, restart and a process that dies midway. Dealing runs over many frames, so
 * the tests call Settle before they read piles or counts. Some states, such as a won game, are set
 * directly on the controller instead of being played for.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "FlowFixture.h"
#include "data/DataStatistics.h"
#include "data/Stats.h"
#include "data/TotalStats.h"
#include "table/DealCardsAni.h"
#include "table/MoveHistory.h"

namespace flow_testing {
namespace {

using Deal = FlowTest;

TEST_F(Deal, ANewGameOverAnUnfinishedOneRaisesThePointsAndRecordsALoss) {
    // Starting from 50 points, an unfinished game must leave 70 and one more game played; a won
    // one must leave 50 and the count as it was.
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
        // Read anew in each case, since the first case already adds a game to the same statistics.
        const int played = TotalStats::Instance()->GetDraw1Stats().gamePlayed;
        game().isWin = c.won;
        game().StartNewGame();
        Settle();
        EXPECT_EQ(statistics.dataSave.difficultyPoint, 50 + c.pointsRise) << "won " << c.won;
        EXPECT_EQ(TotalStats::Instance()->GetDraw1Stats().gamePlayed, played + c.lossesRecorded)
            << "won " << c.won;
    }
}

TEST_F(Deal, TheCardsStayTheSame52AfterManyDeals) {
    for (int round = 0; round < 4; ++round) {
        Settle();
        // A card lying in two piles makes the second insert fail, so 52 distinct cards also means
        // that none is missing.
        std::set<CardBase*> seen;
        for (CardSlot* pile : Piles())
            for (CardBase* card : pile->cardStack) {
                EXPECT_TRUE(seen.insert(card).second) << card->ToString();
                EXPECT_EQ(card->slot, pile);
            }
        EXPECT_EQ(seen.size(), 52u);
        // Seven columns of one to seven cards take 28 of the 52, which leaves 24 in the stock.
        EXPECT_EQ(game().cardDeck->Count(), 24);
        game().StartNewGame();
    }
}

TEST_F(Deal, UndoIsRefusedWhileDealingAutoPlayingAndAfterAWin) {
    Settle();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    ASSERT_EQ(MoveHistory::Instance()->Count(), 1);
    // The plus sign turns each captureless lambda into a plain function pointer; without it the
    // two would have different types and could not share a list.
    for (auto refuse :
         {+[](GameControl& g) { g.autoPlaying = true; }, +[](GameControl& g) { g.isWin = true; }}) {
        refuse(game());
        game().UndoMove();
        EXPECT_EQ(MoveHistory::Instance()->Count(), 1);
        // Both flags are cleared so that the next case is refused on account of its own flag
        // alone.
        game().autoPlaying = game().isWin = false;
    }
    game().StartNewGame();
    // Here the deal raises the flag itself. The move counter of the statistics then shows whether
    // the undo had an effect.
    ASSERT_TRUE(h.RunUntil([this] { return game().autoPlaying; }));
    const int moves = Stats::Instance()->moves;
    game().UndoMove();
    EXPECT_EQ(Stats::Instance()->moves, moves) << "nothing is undone while dealing";
}

TEST_F(Deal, RestartRecreatesTheDealEvenAfterTheProgramRestarted) {
    Settle();
    const std::vector<std::string> dealt = PileTexts();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    h.Pause();
    h.Reboot();
    Settle();
    // Makes sure the drawn card came back with the reboot; otherwise the restart below would have
    // nothing to take back and would pass trivially.
    ASSERT_NE(PileTexts(), dealt);
    game().RestartGame();
    Settle();
    EXPECT_EQ(PileTexts(), dealt);
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
}

TEST_F(Deal, AKillWhileTheCardsFlyResumesTheNewDealAndCountsTheReplacedGameOnce) {
    Settle();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    // The game is closed before the fork, so the child boots its own from the saved data while the
    // parent has none running.
    h.Shutdown();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        h.Boot();
        Settle();
        game().StartNewGame();
        const bool flying = h.RunUntil([this] { return !game().dealCardAni->finish(); });
        h.Step(10);
        // _exit skips destructors and exit handlers, so the harness does not shut down in the
        // child. Status 3 reports that the cards were never seen flying, which would make the rest
        // meaningless.
        _exit(flying ? 0 : 3);  // as a kill: nothing more is written
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    h.Boot();
    Settle();
    // The replaced game is the one counted; the new deal is unfinished and adds nothing yet.
    EXPECT_EQ(TotalStats::Instance()->GetTotalStats().gamePlayed, 1);
    EXPECT_EQ(game().cardDraw->Count(), 0) << "the new deal, not the replaced game, resumes";
    EXPECT_EQ(game().cardDeck->Count(), 24);
    for (CardAnchor* column : game().cardAnchorList) EXPECT_TRUE(column->GetTopCard()->flip);
    const std::vector<std::string> resumed = PileTexts();
    game().RestartGame();
    Settle();
    EXPECT_EQ(PileTexts(), resumed) << "the restart snapshot is the resumed deal's";
    game().StartNewGame();
    Settle();
    // Giving up the resumed deal counts it as well, which brings the total from 1 to 2.
    EXPECT_EQ(TotalStats::Instance()->GetTotalStats().gamePlayed, 2);
}

}  // namespace
}  // namespace flow_testing
