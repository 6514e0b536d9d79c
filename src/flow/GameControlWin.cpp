// The win test, the game point with its auto-play, and the deal-quality test.
#include "data/DataStatistics.h"
#include "data/GameSetting.h"
#include "data/TotalStats.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "flow/GameControl.h"
#include "flow/UIControl.h"
#include "flow/WinRecorder.h"
#include "screens/UIAutoComplete.h"
#include "screens/UIGameWin.h"
#include "services/FirebaseEvent.h"
#include "services/GAEvent.h"
#include "services/MessageDefine.h"
#include "services/NotificationSender.h"
#include "services/UmengEvent.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveCardCtrl.h"
#include "table/MovePlan.h"
#include "table/MoveRule.h"

// Reads the win from the top cards alone: every pile in cardSiteList has to show a 13. The first
// call that finds this runs the whole finish sequence, and later calls stop at the isWin test and
// return true without repeating it.
bool GameControl::CheckGameWin() {
    if (isWin) return true;
    for (CardSite* site : cardSiteList) {
        CardBase* top = site->GetTopCard();
        // An empty pile fails like an unfinished one. Tops of 13, 13, 13 and 12 return false here
        // with nothing changed.
        if (!top || top->rank != 13) return false;
    }
    // Set before the broadcast, so a listener that calls back into this method returns at once
    // instead of recording the win twice.
    isWin = true;
    autoPlaying = false;
    HideHint();
    engine::Messenger::Broadcast(MessageDefine::FINISH_GAME);
    if (uiAutoComplete->IsShow()) uiAutoComplete->Show(false, nullptr);
    GameWinResult result;
    {
        // Every record of the win, the cleared saved game among them, in one commit, before the
        // win screen opens.
        engine::PlayerPrefs::Transaction transaction;
        // The result is declared outside the block because the win screen needs it after the
        // transaction has ended.
        result = WinRecorder::Record(*this);
        ReportWin();
        NotificationSender::Instance()->Cancel(NotificationSender::UNFINISHED_GAME);
    }
    uiControl->uiGameWin->Show(true);
    uiControl->uiGameWin->SetData(result);
    ShowCards(false);
    ShowDailyBottomTip();
    // Cleared after ReportWin, which chooses between the daily and the normal report by this
    // round. Without it a daily win would be reported under an "n" id.
    currentRound.reset();
    return true;
}

// Reads newPlayer once at the start, so the SetWinResult calls below cannot change the answer
// halfway through the report.
void GameControl::ReportWin() {
    DataStatistics& statistics = *DataStatistics::Instance();
    const bool newPlayer = statistics.IsNewPlayer();
    UmengEvent& usage = *UmengEvent::Instance();
    if (currentRound && currentRound->roundType == CardSolvableRound::RoundType::daily) {
        GAEvent::Instance()->SendProgression(GAEvent::kComplete, currentRound->roundId);
        usage.UmengOnEvent("game_sucess_daily", currentRound->roundId);
        // The id holds only the day number: day 32 gives "d32". A new player's win of another
        // day's round is still reported, but does not reach SetWinResult.
        const std::string today = "d" + std::to_string(engine::Clock::Now().DayOfYear());
        if (currentRound->roundId == today && newPlayer) statistics.SetWinResult(true);
    } else {
        // Without a current round the id comes from the last played number, so 57 becomes "n57".
        const std::string id =
            currentRound ? currentRound->roundId : "n" + std::to_string(statistics.dataSave.lastPlayRoundId);
        GAEvent::Instance()->SendProgression(GAEvent::kComplete, id);
        usage.UmengOnEvent("game_sucess_normal", id);
        if (newPlayer) statistics.SetWinResult(false);
    }
    if (newPlayer) {
        // The totals are compared for equality, so a total of 7 sends nothing and one call sends
        // at most one of these events.
        const int won = TotalStats::Instance()->GetTotalStats().gameWon;
        if (won == 10) FirebaseEvent::Instance()->OnEvent("fa_success_10");
        if (won == 6) FirebaseEvent::Instance()->OnEvent("fa_success_6");
        if (won == 3) FirebaseEvent::Instance()->OnEvent("fa_success_3");
    }
}

// Decides whether the auto-play offer may stand. True means the offer is on screen, whether opened
// now or earlier; each refusal also hides an offer that no longer applies.
bool GameControl::CheckGamePoint() {
    auto refuse = [this] {
        uiAutoComplete->Show(false, nullptr);
        return false;
    };
    if (isWin || autoPlaying) return refuse();
    for (CardAnchor* column : cardAnchorList)
        if (column->HaveUnflipCard()) return refuse();
    // With cardMode 1 the stock and waste do not matter. In other modes the stock has to be empty
    // and the waste may hold one card at most: 0 and 1 pass, 0 and 2 refuse.
    if (GameSetting::Instance()->cardMode != 1 && (cardDeck->Count() > 0 || cardDraw->Count() >= 2))
        return refuse();
    engine::Debug::Log("Reach game point!!!!!!!!");
    if (uiAutoComplete->IsShow()) return true;
    // The answer arrives later through this callback. autoPlaying is set before the routine
    // starts, so CheckGamePoint refuses from then on and cannot start a second routine.
    uiAutoComplete->Show(true, [this](bool confirmed) {
        if (!confirmed) return;
        autoPlaying = true;
        HideHint();
        autoPlayRoutine_ = StartCoroutine(DoAutoPlaying());
    });
    uiAutoComplete->SetLayout();
    return true;
}

// Tries to send the top card of one pile to a foundation. False means there was no card or no
// target, and nothing was moved.
bool GameControl::AutoPlayFrom(CardSlot& source) {
    CardBase* card = source.GetTopCard();
    CardSite* target = nullptr;
    if (!card || !MoveRule::Instance()->SmartMoveSite(*card, &source, target) || !target) return false;
    MovePlan{.from = &source, .to = target, .cards = {card}, .arrival = MovePlan::Arrival::place}.Apply();
    auto motion = std::make_unique<MoveCardCtrl>(target);
    motion->speedRate = 2;
    // The target pointer is captured by value because the motion outlives this call and its local
    // variables.
    motion->SmartMove({card}, [target](MoveCardCtrl::State) { target->Refresh(); });
    // The list takes ownership. DoAutoPlaying advances the motion frame by frame and erases it
    // once its state is none.
    movingList.push_back(std::move(motion));
    engine::Debug::Log("DoAutoPlaying SmartMoveSite = " + card->ToString());
    return true;
}

// Plays one card per pass: it drains the running motions, tests for the win, tries the waste and
// then the columns in order, and turns to the stock only when none of them can move.
engine::Routine GameControl::DoAutoPlaying() {
    // Draws and recycles without a card reaching a foundation: more than two passes through the
    // whole stock mean the table cannot be finished mechanically (a damaged position).
    constexpr int kMaxIdleSteps = 3 * 52;
    int idleSteps = 0;
    if (isWin) co_return;
    for (;;) {
        // Only the front motion is updated, so queued motions run one after another.
        while (!movingList.empty()) {
            movingList.front()->OnUpdate();
            if (movingList.front()->state == MoveCardCtrl::State::none) movingList.erase(movingList.begin());
            co_await engine::Wait::Frame();
        }
        // Tested with movingList empty, so the last card has finished its motion before the win
        // screen opens.
        if (CheckGameWin()) co_return;
        bool moved = cardDraw->Count() > 0 && AutoPlayFrom(*cardDraw);
        for (size_t i = 0; !moved && i < cardAnchorList.size(); ++i)
            moved = cardAnchorList[i]->Count() > 0 && AutoPlayFrom(*cardAnchorList[i]);
        if (moved) {
            idleSteps = 0;
            // No wait is needed here: AutoPlayFrom has just queued a motion, so the next pass
            // yields in the loop above.
            continue;
        }
        // The count restarts with each moved card. 156 idle steps in a row are accepted and the
        // 157th stops the routine.
        if (++idleSteps > kMaxIdleSteps) {
            engine::Debug::LogError("DoAutoPlaying: no card can reach a foundation; auto-play stops");
            // Lets CheckGamePoint make its offer again; on a win, CheckGameWin clears the flag
            // itself.
            autoPlaying = false;
            co_return;
        }
        if (cardDeck->Count() > 0)
            cardDeck->OnTapCard(cardDeck->GetLastCard());
        else
            cardDeck->OnPress();
        co_await engine::Wait::Frame();
    }
}

// Estimates a deal from three counts without searching for a solution. Aces count when they top a
// column or lie anywhere in stockCards; an ace buried in a column does not.
bool GameControl::CheckAble2Win(const std::vector<CardBase*>& stockCards,
                                const std::vector<CardAnchor*>& columns) const {
    int countAce = 0, moveableRowCards = 0, moveableDeckCards = 0;
    for (CardAnchor* column : columns)
        if (CardBase* top = column->GetTopCard(); top && top->rank == 1) ++countAce;
    for (CardBase* card : stockCards) {
        if (card->rank == 1) ++countAce;
        // Counts pairs, not cards: a stock card that fits two columns adds 2.
        for (CardAnchor* column : columns)
            if (column->CanDropCard(*card)) ++moveableDeckCards;
    }
    for (CardAnchor* column : columns) {
        CardBase* top = column->GetTopCard();
        if (!top) continue;
        for (CardAnchor* other : columns)
            if (other != column && other->CanDropCard(*top)) ++moveableRowCards;
    }
    engine::Debug::Log("CheckAble2Win countAce = " + std::to_string(countAce) +
                       ", moveableRowCards = " + std::to_string(moveableRowCards) +
                       ", moveableDeckCards = " + std::to_string(moveableDeckCards));
    // Two of the three conditions are enough. Counts of 6 deck moves, 1 row move and 1 ace give 1
    // + 0 + 1 and pass; 5, 2 and 0 give 0 + 1 + 0 and fail.
    const int holds = int(moveableDeckCards > 5) + int(moveableRowCards > 1) + int(countAce > 0);
    return holds >= 2;
}
