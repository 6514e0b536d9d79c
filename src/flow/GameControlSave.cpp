// Saving the game in progress and resuming it at start-up.
#include <charconv>

#include "data/Stats.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scheduler.h"
#include "flow/GameControl.h"
#include "flow/SavedPiles.h"
#include "flow/UIControl.h"
#include "screens/UIBottom.h"
#include "services/MessageDefine.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kPrefix = "SaveHistory_";
constexpr const char* kGameTypeKey = "SaveHistory_GameType";
constexpr const char* kDateTimeKey = "SaveHistory_DateTime";
constexpr const char* kMoveHistoryKey = "MoveHistory";
// The undo list of the saved game; "MoveHistory" is only ever cleared.
constexpr const char* kMoveListKey = "SaveHistory_MoveList";

std::string PileKey(const CardSlot& pile) {
    // Types must differ from pile to pile, or one pile's text would overwrite another's. The
    // prefix keeps these keys apart from the restart snapshot, which uses the bare column types.
    return kPrefix + pile.type;
}
}  // namespace

// The statistics pause in any case, but the table is written just for a dealt, unwon game. While
// cards are laid out the piles may be half filled, and DoStartNewGame2 stores its deal itself.
void GameControl::SaveGameState() {
    Stats::Instance()->Pause();
    if (!gameInit && !isWin && !laying_) SaveHistory();
}

// Saves the piles as they lie. DoStartNewGame2 calls StoreGame with its own texts instead, as its
// cards have not landed yet.
void GameControl::SaveHistory() {
    StoreGame([](const CardSlot& pile) { return pile.ToJsonString(); }, Stats::Instance()->ToJsonString(),
              MoveHistory::Instance()->ToJsonString());
}

// One transaction of the store: a crash part-way leaves the previous complete save.
void GameControl::StoreGame(const PileText& pileText, const std::string& statsText,
                            const std::string& moveListText) {
    PlayerPrefs::Transaction transaction;
    PlayerPrefs::SetString(Stats::saveDataName, statsText);
    for (CardAnchor* column : cardAnchorList) PlayerPrefs::SetString(PileKey(*column), pileText(*column));
    for (CardSite* site : cardSiteList) PlayerPrefs::SetString(PileKey(*site), pileText(*site));
    PlayerPrefs::SetString(PileKey(*cardDraw), pileText(*cardDraw));
    PlayerPrefs::SetString(PileKey(*cardDeck), pileText(*cardDeck));
    // The enum's number is the stored form, and LoadGame accepts just 0 and 1, so renumbering
    // GameType would misread older saves.
    PlayerPrefs::SetString(kGameTypeKey, std::to_string(int(gameType)));
    PlayerPrefs::SetString(kDateTimeKey, gameDateTime.ToShortDate());
    PlayerPrefs::SetString(kMoveListKey, moveListText);
    PlayerPrefs::Save();
}

// Empty texts count as no saved game: LoadGame gives up as soon as it reads the empty statistics.
// The restart snapshot has its own keys and is not touched.
void GameControl::SetEmptyHistory() {
    PlayerPrefs::Transaction transaction;
    for (CardSlot* pile : AllPiles()) PlayerPrefs::SetString(PileKey(*pile), "");
    for (const char* key : {kGameTypeKey, kDateTimeKey, kMoveHistoryKey, kMoveListKey, Stats::saveDataName})
        PlayerPrefs::SetString(key, "");
    PlayerPrefs::Save();
}

// Reads and checks the pile, type and date texts before changing the game, so false leaves the
// game on the table as it was. True means that DoLoadGame2 has been started, not that the table is
// filled; laying_ stays set until then.
bool GameControl::LoadGame() {
    auto read = [](const std::string& key) {
        std::string value = PlayerPrefs::GetString(key);
        engine::Debug::Log("kelvry: LoadGame " + key + " = " + engine::TextForLog(value));
        return value;
    };
    const std::string statsText = read(Stats::saveDataName);
    if (statsText.empty()) return false;
    // Texts in the order the piles are filled: stock, waste, foundations, columns.
    std::vector<std::string> texts{read(PileKey(*cardDeck)), read(PileKey(*cardDraw))};
    if (texts[0].empty() || texts[1].empty()) return false;
    std::vector<std::string> columns;
    for (CardAnchor* column : cardAnchorList) {
        columns.push_back(read(PileKey(*column)));
        if (columns.back().empty()) return false;
    }
    for (CardSite* site : cardSiteList) {
        texts.push_back(read(PileKey(*site)));
        if (texts.back().empty()) return false;
    }
    // The columns were read before the foundations but go in last, since DoLoadGame2 pairs
    // texts[i] with the pile at i in AllPiles.
    texts.insert(texts.end(), columns.begin(), columns.end());

    const std::string typeText = read(kGameTypeKey);
    if (typeText.empty()) return false;
    int type = -1;
    // The whole text must be a number: for "1x" from_chars yields 1 but end stops before the x, so
    // the test below rejects it.
    auto [end, error] = std::from_chars(typeText.data(), typeText.data() + typeText.size(), type);
    const std::string dateText = read(kDateTimeKey);
    if (dateText.empty()) return false;
    engine::DateTime date;
    if (!engine::DateTime::ParseShortDate(dateText, date)) {
        engine::Debug::Log("kelvry: Loadgame datetime parse error. datetime = " + dateText);
        return false;
    }
    const bool typeValid =
        error == std::errc() && end == typeText.data() + typeText.size() && (type == 0 || type == 1);
    if (!typeValid || !SavedPiles::IsCompleteDeck(texts, 0, 1)) {
        engine::Debug::LogError("kelvry: LoadGame the saved game is damaged; it is cleared");
        SetEmptyHistory();
        return false;
    }

    gameType = GameType(type);
    gameDateTime = date;
    gameInit = false;
    // The save names no round, so the round of an earlier game must not linger; a restart then
    // changes no difficulty point.
    currentRound.reset();
    uiControl->bottom()->ShowFlashing(false);
    laying_ = true;
    engine::Scheduler::Start(DoLoadGame2(std::move(texts), statsText, PlayerPrefs::GetString(kMoveListKey)),
                             kRoutineTag);
    return true;
}

engine::Routine GameControl::DoLoadGame2(std::vector<std::string> texts, std::string statsText,
                                         std::string moveListText) {
    autoPlaying = false;
    moving = false;
    isWin = false;
    movingList.clear();
    ShowCards(true);
    co_await engine::Wait::Frame();
    const std::vector<CardSlot*> piles = AllPiles();
    for (size_t i = 0; i < piles.size(); ++i) piles[i]->FromJsonString(texts[i], deck);
    Stats::Instance()->FromJsonString(statsText);
    // The undo list reaches back across the restart; a save without one (or with one that does
    // not fit the table) resumes with none.
    MoveHistory& history = *MoveHistory::Instance();
    // Indexed by anchorIndex rather than by list order; slots without a pile stay at 0. The piles
    // must be filled by now, as the undo list is checked against their counts.
    std::vector<int> counts(MoveRule::Instance()->allCardSlot.size(), 0);
    for (const CardSlot* pile : piles) counts[size_t(pile->anchorIndex)] = pile->Count();
    if (moveListText.empty() || !history.FromJsonString(moveListText, counts)) history.Clear();
    savedRevision_ = history.revision();
    // Lowered before the broadcast, so listeners meet a game that is ready for play.
    laying_ = false;
    engine::Messenger::Broadcast(MessageDefine::START_GAME);
}
