// Dealing a new or daily game and restarting the last deal.
#include "data/DataStatistics.h"
#include "data/GameSetting.h"
#include "data/Stats.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scheduler.h"
#include "flow/GameControl.h"
#include "flow/SavedPiles.h"
#include "flow/UIControl.h"
#include "kit/InterstitalController.h"
#include "screens/UIAutoComplete.h"
#include "screens/UIBottom.h"
#include "services/GAEvent.h"
#include "services/MessageDefine.h"
#include "services/UmengEvent.h"
#include "services/Utils.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/DealCardsAni.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/SolvableData.h"

namespace {
// The restart snapshot: the stock under this key, each column under its own type.
constexpr const char* kSnapshotDeckKey = "CardDeck";
}  // namespace

// Refused while cards are being laid out. What the replaced game was is read from isWin and
// gameType before gameType is overwritten, since both the usage events and the difficulty change
// depend on it. The work itself goes to StartDeal; this method settles the type, the date and how
// the round is chosen.
void GameControl::StartNewGame() {
    if (laying_) {
        engine::Debug::Log("StartNewGame ignored: cards are being laid out");
        return;
    }
    ShowCards(true);
    DataStatistics& statistics = *DataStatistics::Instance();
    const bool experienced = statistics.winTimes() > 150;
    const bool newPlayer = !experienced && statistics.IsNewPlayer();
    const bool replacedUnwonNormal = !isWin && gameType == GameType::normal;
    if (replacedUnwonNormal && newPlayer)
        UmengEvent::Instance()->UmengFailLevel(statistics.GetCurrentLevelId());
    if (newPlayer) {
        UmengEvent::Instance()->UmengStartLevel(statistics.GetCurrentLevelId());
        GAEvent::Instance()->SendProgression(GAEvent::kStart, statistics.GetCurrentLevelId());
    }
    gameType = GameType::normal;
    gameDateTime = engine::Clock::Now().Date();
    // The choice runs later, inside the transaction of DoStartNewGame2, so the difficulty change
    // is stored together with the deal picked after it. It captures by value because this method
    // has returned by then.
    StartDeal([replacedUnwonNormal] {
        DataStatistics& stats = *DataStatistics::Instance();
        if (replacedUnwonNormal) stats.UpdateDifficultyPoint(stats.DP_UP);
        return SolvableData::Instance()->GetRoundByDp();
    });
}

void GameControl::StartDailyGame(const engine::DateTime& date) {
    if (laying_) {
        engine::Debug::Log("StartDailyGame ignored: cards are being laid out");
        return;
    }
    ShowCards(true);
    gameType = GameType::daily;
    gameDateTime = date.Date();
    StartDeal([day = date.DayOfYear()] { return SolvableData::Instance()->GetDailyRound(day); });
}

void GameControl::StartDeal(RoundChoice chooseRound, std::vector<CardBase*> given) {
    HideHint();
    uiControl->bottom()->ShowFlashing(false);
    // Raised before the routine starts, because the routine first waits for an interstitial and a
    // second request in that time must be refused. The new serial tells an older deal still in its
    // closing wait that it has been replaced.
    laying_ = true;
    ++dealSerial_;
    engine::Scheduler::Start(DoStartNewGame2(std::move(chooseRound), std::move(given)), kRoutineTag);
}

// Takes down the old game, settles the card order, saves the finished deal, then flies the cards.
// An empty given means a random order is searched for; otherwise the given order is used as it
// stands, with no shuffle and no winnability test. The parameters are held by value because the
// routine outlives its caller.
engine::Routine GameControl::DoStartNewGame2(RoundChoice chooseRound, std::vector<CardBase*> given) {
    engine::Routine interstitial = InterstitalController::Instance()->WaitForInterstitial(nullptr);
    co_await interstitial;
    Stats& stats = *Stats::Instance();
    // Must be read before the flags below are reset: a game counts as abandoned when one was dealt
    // and not won.
    const bool abandoned = !gameInit && !isWin;
    moving = false;
    isWin = false;
    autoPlaying = true;
    gameInit = false;
    if (autoPlayRoutine_) StopCoroutine(autoPlayRoutine_);
    stats.Pause();
    stats.Reset();

    cardDraw->Clear();
    cardDeck->Clear();
    movingList.clear();
    ResetCardsState();
    std::vector<CardBase*> working = given.empty() ? deck : given;
    for (CardSite* site : cardSiteList) site->Clear();
    // Shuffles until CheckAble2Win accepts the order. The columns are really filled for the test,
    // and the wait after a failed try lets a frame pass, so a long search does not freeze the
    // screen.
    while (given.empty()) {
        for (CardAnchor* column : cardAnchorList) column->Clear();
        VantorGame::Utils::Shuffle(working);
        auto next = working.begin();
        for (size_t k = 0; k < cardAnchorList.size(); ++k) {
            // Column k takes k + 1 cards: with seven columns that is 1 + 2 + ... + 7 = 28, leaving
            // 24 of 52 for the stock.
            std::vector<CardBase*> cards(next, next + std::ptrdiff_t(k + 1));
            cardAnchorList[k]->AddCards(cards, -1);
            next += std::ptrdiff_t(k + 1);
        }
        if (CheckAble2Win(std::vector<CardBase*>(next, working.end()), cardAnchorList)) break;
        co_await engine::Wait::Frame();
    }
    for (CardAnchor* column : cardAnchorList) column->Clear();

    std::optional<CardSolvableRound> round;
    {
        // One event: the replaced game counted, the deal chosen, and the dealt game saved whole, so
        // that a kill while the cards fly resumes this deal and counts nothing twice.
        engine::PlayerPrefs::Transaction transaction;
        if (abandoned)
            DataStatistics::Instance()->RecordGame(GameSetting::Instance()->cardMode, false, 0, 0, 0);
        round = chooseRound();
        const DealCardsAni::Layout layout = DealCardsAni::Lay(working, cardAnchorList, round);
        // Each pile as the deal leaves it: face down but for each column's top card.
        const PileText dealt = [&](const CardSlot& pile) {
            // The waste and the foundations match neither test, keep a null pointer and so are
            // saved as empty piles.
            const std::vector<CardBase*>* cards = &pile == cardDeck ? &layout.stock : nullptr;
            for (size_t k = 0; k < cardAnchorList.size(); ++k)
                if (&pile == cardAnchorList[k]) cards = &layout.columns[k];
            std::vector<CardBase::CardData> data;
            for (const CardBase* card : cards ? *cards : std::vector<CardBase*>{})
                data.push_back(card->ToCardData());
            for (CardBase::CardData& card : data) card.flip = false;
            // A column of three is saved with flips false, false, true; the stock stays wholly
            // face down.
            if (!data.empty() && cards != &layout.stock) data.back().flip = true;
            return CardSlot::ToJsonString(pile.anchorIndex, data);
        };
        // The undo list is emptied before its text is taken, so the save holds no moves of the old
        // game, and the revision is noted afterwards as the one already stored.
        MoveHistory& history = *MoveHistory::Instance();
        history.Clear();
        StoreGame(dealt, stats.ToJsonString(), history.ToJsonString());
        StoreRestartSnapshot(dealt);
        savedRevision_ = history.revision();
    }
    dealCardAni->StartDeal(working, cardDeck, cardAnchorList, round);
    engine::Wait::Awaiter dealing = engine::Wait::Until([this] { return dealCardAni->finish(); });
    co_await dealing;

    for (CardAnchor* column : cardAnchorList) column->SetRefresh();
    cardDeck->SetRefresh();
    autoPlaying = false;
    laying_ = false;

    // Copied before the wait to compare after it: if this deal has serial 4 and another starts
    // within the 2.5 seconds, dealSerial_ is 5 and nothing is reported for this one.
    const int serial = dealSerial_;
    co_await engine::Wait::Seconds(2.5);
    if (serial != dealSerial_) co_return;  // a newer deal has replaced this one
    currentRound = round;
    UmengEvent& usage = *UmengEvent::Instance();
    if (!round) {
        usage.UmengOnEvent("game_total_normal",
                           std::to_string(DataStatistics::Instance()->dataSave.lastPlayRoundId));
    } else if (round->roundType == CardSolvableRound::RoundType::daily) {
        usage.UmengOnEvent("game_total_daily", round->roundId);
        usage.UmengOnEvent("game_start_daily", fromDailyNotice ? "notice" : "menu");
    } else {
        usage.UmengOnEvent("game_total_normal", round->roundId);
    }
    engine::Messenger::Broadcast(MessageDefine::START_GAME);
}

// The snapshot leaves out the waste and the foundations, which are empty in a fresh deal. The
// column types serve as keys without the prefix of the running save, so later saves of the game
// leave the snapshot alone.
void GameControl::StoreRestartSnapshot(const PileText& pileText) {
    engine::PlayerPrefs::Transaction transaction;
    engine::PlayerPrefs::SetString(kSnapshotDeckKey, pileText(*cardDeck));
    for (CardAnchor* column : cardAnchorList) engine::PlayerPrefs::SetString(column->type, pileText(*column));
    engine::PlayerPrefs::Save();
}

void GameControl::RestartGame() {
    // A won game, or none dealt yet, has nothing to restart; a deal in progress finishes first.
    if (laying_ || gameInit || isWin) return;
    if (uiAutoComplete->IsShow()) uiAutoComplete->Show(false, nullptr);
    HideHint();
    laying_ = true;
    engine::Scheduler::Start(DoRestartGame(), kRoutineTag);
}

engine::Routine GameControl::DoRestartGame() {
    engine::Routine interstitial = InterstitalController::Instance()->WaitForInterstitial(nullptr);
    co_await interstitial;
    // Stock first, then the columns, so column i is read back from texts[i + 1].
    std::vector<std::string> texts{engine::PlayerPrefs::GetString(kSnapshotDeckKey)};
    for (CardAnchor* column : cardAnchorList) texts.push_back(engine::PlayerPrefs::GetString(column->type));
    if (!SavedPiles::IsCompleteDeck(texts, 0, -1)) {
        engine::Debug::LogError("RestartGame: the restart snapshot is incomplete; dealing a new game");
        // Lowered first, or StartNewGame would refuse the call.
        laying_ = false;
        StartNewGame();
        co_return;
    }
    if (autoPlayRoutine_) StopCoroutine(autoPlayRoutine_);
    movingList.clear();
    MoveHistory::Instance()->Clear();
    // Foundations and waste are emptied too, since the snapshot fills just the stock and the
    // columns and the same cards must not lie in two places.
    for (CardSlot* pile : AllPiles()) pile->Clear();
    ResetCardsState();
    cardDeck->FromJsonString(texts[0], deck);
    for (size_t i = 0; i < cardAnchorList.size(); ++i) cardAnchorList[i]->FromJsonString(texts[i + 1], deck);
    co_await engine::Wait::Frame();

    Stats::Instance()->Pause();
    Stats::Instance()->Reset();
    DataStatistics& statistics = *DataStatistics::Instance();
    {
        // One event: the restarted game saved in place of the old one, with its difficulty change.
        engine::PlayerPrefs::Transaction transaction;
        SaveHistory();
        savedRevision_ = MoveHistory::Instance()->revision();
        // Without a known round, as after a resume, a restart leaves the difficulty point
        // unchanged.
        if (currentRound) statistics.UpdateDifficultyPoint(-statistics.DP_DOWN);
    }
    autoPlaying = false;
    laying_ = false;
    for (CardSlot* pile : AllPiles()) pile->SetRefresh();

    UmengEvent& usage = *UmengEvent::Instance();
    if (currentRound) {
        usage.UmengOnEvent(currentRound->roundType == CardSolvableRound::RoundType::daily
                               ? "game_replay_daily"
                               : "game_replay_normal",
                           currentRound->roundId);
    } else {
        usage.UmengOnEvent("game_replay_normal", "n" + std::to_string(statistics.dataSave.lastPlayRoundId));
    }
}
