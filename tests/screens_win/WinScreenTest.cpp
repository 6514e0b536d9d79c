/*
 * Plays deals to a win through the fixture's helpers and checks what the win screen shows, stores
 * and announces. A test first sets the mode it needs (cardMode, or gameType and gameDateTime for a
 * daily deal), then wins, and usually waits for the buttons before it leaves the screen. Results
 * are read from the same singletons the game writes to, so a second win within a test builds on
 * the first. The daily tests seed solved days beforehand, since the choice between medal and crown
 * depends on them.
 */
#include "WinFixture.h"
#include "data/DataDaily.h"
#include "data/GameSetting.h"
#include "data/ScoreStats.h"
#include "data/TotalStats.h"
#include "engine/Clock.h"
#include "engine/ui/Label.h"
#include "screens/UIAutoComplete.h"
#include "screens/UIBottom.h"
#include "screens/UIDaily.h"
#include "services/MessageDefine.h"

namespace win_testing {
namespace {

using WinScreen = WinTest;

TEST_F(WinScreen, RecordsTheFiguresAndShowsTodaysBestAndTheRecord) {
    GameSetting::Instance()->cardMode = 1;
    WinByTap(500, 80, 200);
    const Stats& stats = *Stats::Instance();
    // The score is copied because stats refers to the live singleton: after the second win the
    // same reference reads 110, while first must still hold 590.
    const int first = stats.score;
    EXPECT_EQ(first, 500 + 10 + 80) << "the last move and the time bonus";
    EXPECT_EQ(win().uiScore->text(), std::to_string(first));
    // The winning tap counts as a move, so 80 becomes 81; 200 seconds read as 3 minutes and 20
    // seconds.
    EXPECT_EQ(win().uiMoves->text(), "81");
    EXPECT_EQ(win().uiTime->text(), "03:20");
    const std::vector<ScoreData> today = ScoreStats::Instance()->GetTodayTopScore();
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0].score, first);
    EXPECT_EQ(today[0].moves, 81);
    EXPECT_EQ(today[0].time, 200);
    const TotalStats::Stats& drawOne = TotalStats::Instance()->GetDraw1Stats();
    EXPECT_EQ(drawOne.gameWon, 1);
    EXPECT_EQ(drawOne.bestScore, first);
    EXPECT_EQ(win().uiTodayBest->text(), std::to_string(first));
    EXPECT_EQ(win().uiRecord->text(), std::to_string(first));
    RunUntilButtons();
    EXPECT_EQ(TimesPlayed("victory-wav"), 1);
    EXPECT_EQ(TimesPlayed("new_record"), 1) << "a first win beats every record";
    for (engine::GameObject* star : win().uiRecordStar) EXPECT_TRUE(star->activeSelf());

    NewGame();
    WinByTap(100, 150, 400);
    const int second = stats.score;
    // 100 points and 10 for the last move; at 400 seconds there is no time bonus, where 200
    // seconds brought 80.
    EXPECT_EQ(second, 110);
    // Both wins are listed for today, but the best figures stay at the first win's 590.
    EXPECT_EQ(ScoreStats::Instance()->GetTodayTopScore().size(), 2u);
    EXPECT_EQ(win().uiTodayBest->text(), std::to_string(first));
    EXPECT_EQ(win().uiRecord->text(), std::to_string(first));
    EXPECT_EQ(TotalStats::Instance()->GetDraw1Stats().gameWon, 2);
    RunUntilButtons();
    // The count runs on from the first win, so a 1 here means that the second win played no sound
    // of its own.
    EXPECT_EQ(TimesPlayed("new_record"), 1) << "no record beaten";
    for (engine::GameObject* star : win().uiRecordStar) EXPECT_FALSE(star->activeSelf());
}

TEST_F(WinScreen, TheBackKeyConfirmsWithoutANewGame) {
    WinByTap();
    h.Back();
    h.Step(2);
    EXPECT_TRUE(win().IsShow()) << "nothing leaves the screen before its buttons show";
    RunUntilButtons();
    h.Back();
    h.Step(30);
    EXPECT_FALSE(win().IsShow());
    EXPECT_TRUE(game().isWin) << "no new deal";
}

TEST_F(WinScreen, AGameFinishedByAutoPlayReachesTheScreenAndItsNewGame) {
    GameSetting::Instance()->cardMode = 1;
    LayOutLastMove(0, 0, 0);
    // Take the clubs back off their foundation onto the first column, king at the bottom.
    CardSite& clubs = *game().cardSiteList[3];
    // Nine clubs, king first and five last. The five ends up as the open card, and it is the next
    // one the foundation needs after ace to four.
    std::vector<CardBase*> run;
    for (int rank = 13; rank >= 5; --rank) run.push_back(Card(3, rank));
    // Both piles are emptied before either is filled again, so no club is held by two piles at
    // once.
    game().cardAnchorList[0]->Clear();
    clubs.Clear();
    clubs.AddCards({Card(3, 1), Card(3, 2), Card(3, 3), Card(3, 4)}, -1);
    game().cardAnchorList[0]->AddCards(run, -1);
    clubs.SetRefresh();
    game().cardAnchorList[0]->SetRefresh();
    h.Step(2);
    ASSERT_TRUE(game().CheckGamePoint());
    h.RunSeconds(1);  // the offer slides in
    // The tap lands where the button is drawn at that moment, so the offer must have finished
    // sliding in.
    h.Tap(game().uiAutoComplete->uiConfirm->gameObject().transform().position().xy());
    EXPECT_TRUE(game().autoPlaying);
    ASSERT_TRUE(h.RunUntil([this] { return win().IsShow(); }, 3000));
    RunUntilButtons();
    NewGame();
    EXPECT_FALSE(game().isWin);
}

// Days of a month solved before a first daily win on the month's last day.
struct DailyCase {
    int month;
    // Days 1 up to this number are stored as solved; it must stay below the month's length so that
    // the last day is still open.
    int solvedBefore;
    int scoreBefore;  // each solved day's score
    int medal;        // the medal event's count, 0 for the crown event
    // Compared with the crown event's second value; the medal cases never read it.
    bool topScore;
};

TEST_F(WinScreen, AFirstDailyWinHandsOverAMedalOrACrownOnConfirm) {
    // The win itself counts: 9, 19 and 29 days before it make 10, 20 and 30 and bring a medal,
    // while 4 and 10 make 5 and 11 and bring a crown. In month 6 the earlier days hold 99999, so
    // the win is no top score. Every case has a month of its own, which keeps solved days from
    // adding up across cases.
    const DailyCase cases[] = {
        {1, 4, 100, 0, true},    {2, 9, 100, 10, false}, {3, 19, 100, 20, false},
        {4, 29, 100, 30, false}, {5, 10, 100, 0, true},  {6, 4, 99999, 0, false},
    };
    for (const DailyCase& c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.month));
        const int last = engine::DateTime::DaysInMonth(2026, c.month);
        for (int day = 1; day <= c.solvedBefore; ++day)
            DataDaily::Instance()->SetTodayScore(2026, c.month, day, c.scoreBefore);
        // The listeners exist before the win, so an event sent too early would be caught, and they
        // are made anew for each case, so the counts start from zero.
        Heard<int> medal(MessageDefine::SHOW_DAILY_WIN_MEDAL_ANI);
        Heard<engine::DateTime, bool> crown(MessageDefine::SHOW_DAILY_WIN_CROWN_ANI);
        game().gameType = GameControl::GameType::daily;
        game().gameDateTime = {2026, c.month, last};
        WinByTap();
        RunUntilButtons();
        EXPECT_FALSE(win().uiNewGameBtn->gameObject().activeSelf());
        EXPECT_TRUE(medal.calls.empty() && crown.calls.empty()) << "nothing before confirm";
        h.Tap(win().uiConformBtn->gameObject().transform().position().xy());
        EXPECT_FALSE(win().IsShow());
        EXPECT_TRUE(DataDaily::Instance()->Solved(2026, c.month, last));
        if (c.medal) {
            ASSERT_EQ(medal.calls.size(), 1u);
            EXPECT_EQ(std::get<0>(medal.calls[0]), c.medal);
            EXPECT_TRUE(crown.calls.empty());
        } else {
            ASSERT_EQ(crown.calls.size(), 1u);
            EXPECT_EQ(std::get<0>(crown.calls[0]), (engine::DateTime{2026, c.month, last}));
            EXPECT_EQ(std::get<1>(crown.calls[0]), c.topScore);
            EXPECT_TRUE(medal.calls.empty());
        }
        UIDaily& calendar = *UIControl::uiControl->bottom()->uiDaily;
        EXPECT_TRUE(calendar.IsShow()) << "the calendar plays the crown or the medal";
        // The calendar is closed and a new deal awaited before the next case, which would
        // otherwise begin with isWin still set from this one.
        calendar.Close(false);
        game().StartNewGame();
        ASSERT_TRUE(h.RunUntil([this] { return !game().isWin; }, 600));
        Settle();
    }
}

TEST_F(WinScreen, ADailyWinOnASolvedDayPlaysNoCrown) {
    DataDaily::Instance()->SetTodayScore(2026, 1, 5, 300);
    // Taken after the day was seeded, so a difference at the end could come only from the win.
    const int crowns = DataDaily::Instance()->allTimeCrown;
    Heard<int> medal(MessageDefine::SHOW_DAILY_WIN_MEDAL_ANI);
    Heard<engine::DateTime, bool> crown(MessageDefine::SHOW_DAILY_WIN_CROWN_ANI);
    game().gameType = GameControl::GameType::daily;
    game().gameDateTime = {2026, 1, 5};
    WinByTap();
    RunUntilButtons();
    win().OnConfirmBtn();
    EXPECT_FALSE(win().IsShow());
    EXPECT_TRUE(medal.calls.empty());
    EXPECT_TRUE(crown.calls.empty());
    EXPECT_EQ(DataDaily::Instance()->allTimeCrown, crowns);
    // The day takes this win's score although it was solved before.
    EXPECT_EQ(DataDaily::Instance()->GetScore(2026, 1, 5), Stats::Instance()->score);
    EXPECT_TRUE(game().isWin);
}

}  // namespace
}  // namespace win_testing
