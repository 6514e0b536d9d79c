// The solver in the game: the watcher's positions and the deals a player gives.
#include <algorithm>

#include "data/GameSetting.h"
#include "engine/Debug.h"
#include "engine/Scheduler.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "flow/GameControl.h"
#include "flow/SolverWatcher.h"
#include "flow/TablePosition.h"
#include "screens/UIBusyMark.h"
#include "screens/UIHint.h"
#include "screens/UINoWinningMoves.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveHistory.h"

namespace {

// The deck's cards in the order of the deal's line; none when the deal is not one of the 52 cards.
std::vector<CardBase*> DealtCards(const solver::Deal& deal, const std::vector<CardBase*>& deck) {
    if (!solver::IsStandardTableau(deal.tableau)) return {};
    std::vector<CardBase*> cards;
    // A deck card is added whenever it equals a card of the line, so a card without a match leaves
    // the count short, and a card the line names twice adds the same pointer twice.
    for (const solver::Card card : solver::LineOrder(deal))
        for (CardBase* base : deck)
            if (SolverCard(*base) == card) cards.push_back(base);
    // Sorted in a copy, because adjacent_find sees just neighbouring repeats while cards must keep
    // the order of the deal.
    std::vector<CardBase*> distinct = cards;
    std::sort(distinct.begin(), distinct.end());
    const bool whole = cards.size() == solver::deckSize &&
                       std::adjacent_find(distinct.begin(), distinct.end()) == distinct.end();
    return whole ? cards : std::vector<CardBase*>{};
}

}  // namespace

// Hands each new position to the solver; ReadVerdict later collects the answer under the same
// revision. The revision of the move history tells whether anything changed, so repeated calls on
// an unchanged table cost little.
void GameControl::WatchPosition() {
    if (laying_) {
        // A deal, a restart or a resume: a new game to judge and a position to read again.
        watchResting_ = false;
        lastWinnableMoves_ = -1;
        lastVerdict_.reset();
        if (uiNoWinningMoves) uiNoWinningMoves->Show(false);
        return;
    }
    const MoveHistory& history = *MoveHistory::Instance();
    const int revision = history.revision();
    if (gameInit || isWin || autoPlaying || revision == watchedRevision_) return;
    watchedRevision_ = revision;
    // With the last winnable position at 12 moves, undoing to 9 lowers it to 9, and playing on to
    // 15 leaves it there until a new winnable verdict; -1, for none, stays -1.
    watchedMoves_ = history.Count();
    // The positions before a winnable one lead to it: after undos the last winnable one is here.
    lastWinnableMoves_ = std::min(lastWinnableMoves_, watchedMoves_);
    if (uiNoWinningMoves) uiNoWinningMoves->Show(false);  // it spoke of the position before
    if (watchResting_) return;
    const std::optional<solver::Position> position =
        ReadTablePosition(*cardDeck, *cardDraw, cardSiteList, cardAnchorList);
    if (!position) {
        engine::Debug::LogWarning(
            "Solver watcher: the table holds no position it can read; it rests until "
            "the next deal");
        // Kept until the next layout, so the warning is not logged again for each move. The
        // revision and the move count are still followed meanwhile.
        watchResting_ = true;
        solverWatcher_->Rest();
        return;
    }
    const solver::DrawMode mode =
        GameSetting::Instance()->cardMode == 3 ? solver::DrawMode::Three : solver::DrawMode::One;
    solverWatcher_->Watch(revision, *position, mode);
}

void GameControl::ReadVerdict() {
    // Only the verdict on the position on the table now counts.
    if (judgedRevision_ == watchedRevision_ || laying_ ||
        watchedRevision_ != MoveHistory::Instance()->revision())
        return;
    const std::optional<solver::Outcome> verdict = solverWatcher_->VerdictOn(watchedRevision_);
    if (!verdict) return;
    judgedRevision_ = watchedRevision_;
    // Just the turn to lost is announced. With Won at move 4, Lost at 5 and Lost at 6, the notice
    // comes at 5 alone, and lastWinnableMoves_ is 4, the place an undo returns to. A deal lost
    // from the start is announced when its first verdict comes at 0 moves.
    const bool turnedLost = *verdict == solver::Outcome::Lost &&
                            (lastVerdict_ == solver::Outcome::Won || (!lastVerdict_ && watchedMoves_ == 0));
    lastVerdict_ = verdict;
    if (*verdict == solver::Outcome::Won) lastWinnableMoves_ = watchedMoves_;
    if (!turnedLost || !uiNoWinningMoves || GameSetting::Instance()->noWinningMovesNotice == 0) return;
    uiNoWinningMoves->Offer(lastWinnableMoves_ >= 0);
    ++noticesShown_;
}

void GameControl::BindSolverScreens(engine::GameObject& ui) {
    uiBusyMark_ = engine::Bind<UIBusyMark>(ui, "BusyMark", "GameControl");
    uiNoWinningMoves = engine::Bind<UINoWinningMoves>(ui, "NoWinningMoves", "GameControl");
    if (!uiNoWinningMoves) return;
    uiNoWinningMoves->onUndo = [this] {
        if (lastWinnableMoves_ >= 0) engine::Scheduler::Start(DoUndoTo(lastWinnableMoves_), kRoutineTag);
    };
    uiNoWinningMoves->onNewGame = [this] { StartNewGame(); };
}

void GameControl::ShowBestMove() {
    if (autoPlaying || isWin || laying_ || gameInit || !uiHint || uiHint->IsShowing() ||
        engine::Scheduler::IsRunning(kBestMoveTag))
        return;
    engine::Scheduler::Start(DoShowBestMove(), kBestMoveTag);
}

// Waits for the watcher's answer on the current position, then shows its move, the no-moves notice
// for a lost position, or the plain hint if no usable line came. A change to the table during the
// wait drops the request.
engine::Routine GameControl::DoShowBestMove() {
    constexpr double kBusyAfter = 0.15;  // a quick answer shows no busy mark
    const int revision = MoveHistory::Instance()->revision();
    const double start = engine::Time::time();
    const double deadline = start + SolverWatcher::Budget{}.seconds + 0.5;
    auto unchanged = [&] {
        return MoveHistory::Instance()->revision() == revision && !laying_ && !isWin && !autoPlaying;
    };
    auto answered = [&] {
        // Once WatchPosition has seen this revision, not being pending means there is no verdict
        // left to wait for; before that, it may just mean that the solver has not been asked yet.
        return solverWatcher_->VerdictOn(revision) ||
               (watchedRevision_ == revision && !solverWatcher_->Pending(revision));
    };
    while (unchanged() && !answered() && engine::Time::time() < deadline) {
        if (uiBusyMark_ && !uiBusyMark_->IsShow() && engine::Time::time() - start > kBusyAfter)
            uiBusyMark_->Show(true);
        engine::Wait::Awaiter frame = engine::Wait::Frame();
        co_await frame;
    }
    if (uiBusyMark_) uiBusyMark_->Show(false);
    if (!unchanged()) co_return;  // the table changed while it waited: the answer is for another position
    const std::optional<solver::Outcome> verdict = solverWatcher_->VerdictOn(revision);
    // The player asked, so the notice shows even when noWinningMovesNotice is 0.
    if (verdict == solver::Outcome::Lost) {
        if (uiNoWinningMoves) uiNoWinningMoves->Offer(lastWinnableMoves_ >= 0);
        co_return;
    }
    const std::optional<solver::Move> move = solverWatcher_->BestMoveOn(revision);
    if (move && HintSolverMove(*move)) co_return;
    engine::Debug::Log("Best move: no line found in time; the plain hint instead");
    DoShowHint(false);
}

bool GameControl::HintSolverMove(const solver::Move& move) {
    using solver::MoveKind;
    // The columns a move names are positions in cardAnchorList; an index outside it gives null,
    // and the hint then returns false.
    auto column = [this](int i) -> CardAnchor* {
        return i >= 0 && i < int(cardAnchorList.size()) ? cardAnchorList[size_t(i)] : nullptr;
    };
    // The foundation that takes the card: the one of its suit, else the first empty one.
    auto siteFor = [this](const CardBase& card) -> CardSite* {
        CardSite* empty = nullptr;
        for (CardSite* site : cardSiteList) {
            const CardBase* top = site->GetTopCard();
            if (top && top->suit == card.suit) return site;
            if (!top && !empty) empty = site;
        }
        return empty;
    };
    auto hintTop = [&](CardSlot* from, CardSlot* to) {
        CardBase* top = from ? from->GetTopCard() : nullptr;
        if (!top || !to) return false;
        PlayShowHintAni({top}, to, false);
        return true;
    };
    switch (move.kind) {
        case MoveKind::Draw:
        case MoveKind::Recycle:
            return PointAtStock();
        case MoveKind::WasteToFoundation:
            return cardDraw->GetTopCard() && hintTop(cardDraw, siteFor(*cardDraw->GetTopCard()));
        case MoveKind::WasteToColumn:
            return hintTop(cardDraw, column(move.to));
        case MoveKind::ColumnToFoundation: {
            CardAnchor* from = column(move.from);
            return from && from->GetTopCard() && hintTop(from, siteFor(*from->GetTopCard()));
        }
        case MoveKind::FoundationToColumn:
            // Here move.from is a suit index, not a pile index. A suit may lie on any foundation,
            // so it is found by its top card.
            for (CardSite* site : cardSiteList)
                if (const CardBase* top = site->GetTopCard();
                    top && solver::SuitIndex(SolverCard(*top)) == move.from)
                    return hintTop(site, column(move.to));
            return false;
        case MoveKind::ColumnToColumn: {
            CardAnchor* from = column(move.from);
            CardAnchor* to = column(move.to);
            // The column must hold at least the cards moved, or the iterators below would start
            // before its first one. Of six cards with a count of 2, those at indexes 4 and 5 fly.
            if (!from || !to || from->Count() < move.count) return false;
            const std::vector<CardBase*>& cards = from->cardStack;
            PlayShowHintAni({cards.end() - move.count, cards.end()}, to, false);
            return true;
        }
    }
    return false;
}

engine::Routine GameControl::DoUndoTo(int moves) {
    // Counts on its own: going from 9 to 6 makes three calls, one a frame, even if UndoMove takes
    // nothing back. A new layout stops it.
    for (int count = MoveHistory::Instance()->Count(); count > moves && !laying_; --count) {
        UndoMove();
        engine::Wait::Awaiter frame = engine::Wait::Frame();
        co_await frame;
    }
}

void GameControl::StartGivenDeal(const solver::Deal& deal) {
    if (laying_) {
        engine::Debug::Log("StartGivenDeal ignored: cards are being laid out");
        return;
    }
    const std::vector<CardBase*> given = DealtCards(deal, deck);
    if (given.empty()) {
        engine::Debug::LogError("StartGivenDeal: not a deal of 52 different cards; nothing dealt");
        return;
    }
    ShowCards(true);
    gameType = GameType::normal;
    gameDateTime = engine::Clock::Now().Date();
    // With cards given, DoStartNewGame2 neither shuffles nor tests them, and the empty round leads
    // it to report a normal game under lastPlayRoundId.
    StartDeal([] { return std::optional<CardSolvableRound>(); }, given);
}

engine::Routine GameControl::DoStartGivenDeal(solver::Deal deal) {
    // Lets a resume, deal or restart finish first, as StartGivenDeal would refuse during one. The
    // deal is held by value across the wait.
    engine::Wait::Awaiter resumed = engine::Wait::Until([this] { return !laying_; });
    co_await resumed;
    StartGivenDeal(deal);
}
