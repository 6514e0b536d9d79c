// The solver in the game: the watcher's positions and the deals a player gives.
#include <algorithm>

#include "data/GameSetting.h"
#include "engine/Debug.h"
#include "engine/Scheduler.h"
#include "engine/Template.h"
#include "flow/GameControl.h"
#include "flow/SolverWatcher.h"
#include "flow/TablePosition.h"
#include "screens/UINoWinningMoves.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/MoveHistory.h"

namespace {

// The deck's cards in the order of the deal's line; none when the deal is not one of the 52 cards.
std::vector<CardBase*> DealtCards(const solver::Deal& deal, const std::vector<CardBase*>& deck) {
    if (!solver::IsStandardTableau(deal.tableau)) return {};
    std::vector<CardBase*> cards;
    for (const solver::Card card : solver::LineOrder(deal))
        for (CardBase* base : deck)
            if (SolverCard(*base) == card) cards.push_back(base);
    std::vector<CardBase*> distinct = cards;
    std::sort(distinct.begin(), distinct.end());
    const bool whole = cards.size() == solver::deckSize &&
                       std::adjacent_find(distinct.begin(), distinct.end()) == distinct.end();
    return whole ? cards : std::vector<CardBase*>{};
}

}  // namespace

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
    const bool turnedLost = *verdict == solver::Outcome::Lost &&
                            (lastVerdict_ == solver::Outcome::Won || (!lastVerdict_ && watchedMoves_ == 0));
    lastVerdict_ = verdict;
    if (*verdict == solver::Outcome::Won) lastWinnableMoves_ = watchedMoves_;
    if (!turnedLost || !uiNoWinningMoves || GameSetting::Instance()->noWinningMovesNotice == 0) return;
    uiNoWinningMoves->Offer(lastWinnableMoves_ >= 0);
    ++noticesShown_;
}

void GameControl::BindNoWinningMoves(engine::GameObject& ui) {
    uiNoWinningMoves = engine::Bind<UINoWinningMoves>(ui, "NoWinningMoves", "GameControl");
    if (!uiNoWinningMoves) return;
    uiNoWinningMoves->onUndo = [this] {
        if (lastWinnableMoves_ >= 0) engine::Scheduler::Start(DoUndoTo(lastWinnableMoves_), kRoutineTag);
    };
    uiNoWinningMoves->onNewGame = [this] { StartNewGame(); };
}

engine::Routine GameControl::DoUndoTo(int moves) {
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
    StartDeal([] { return std::optional<CardSolvableRound>(); }, given);
}

engine::Routine GameControl::DoStartGivenDeal(solver::Deal deal) {
    engine::Wait::Awaiter resumed = engine::Wait::Until([this] { return !laying_; });
    co_await resumed;
    StartGivenDeal(deal);
}
