#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Math.h"
#include "screens/GameActions.h"
#include "solver/Deal.h"
#include "solver/Solver.h"
#include "table/CardSolvableRound.h"
#include "table/TableHost.h"

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine
class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class CardSlot;
class DealCardsAni;
class HintMoveCtrl;
class MoveCardCtrl;
class SolverWatcher;
class UIAutoComplete;
class UIControl;
class UIHint;
class UIMessageBox;
class UIMessageBoxNY;
class UIBusyMark;
class UINoWinningMoves;
class UIRateBox;
class UITipInvite;
class UITop;

// The controller of a game at the card table: owns the 52 cards, deals, restarts, undoes, saves
// and resumes, judges the win and the moment for auto-complete, and places the piles per layout.
// Its scene object must never be deactivated: the game's routines run on it.
class GameControl : public engine::Behaviour, public TableHost, public GameActions {
  public:
    enum class GameType { normal = 0, daily = 1 };

    static inline GameControl* gameControl = nullptr;
    // The tag of the controller's routines on the global scheduler.
    static constexpr const char* kRoutineTag = "GameControl";
    static constexpr const char* kBestMoveTag = "GameControl.BestMove";

    engine::GameObject* uiRoot = nullptr;
    CardDraw* cardDraw = nullptr;
    CardDeck* cardDeck = nullptr;
    std::vector<CardSite*> cardSiteList;
    std::vector<CardAnchor*> cardAnchorList;
    std::vector<engine::GameObject*> allCardSlot;
    std::vector<engine::GameObject*> allCardSlotLandscape;
    engine::GameObject* uiLandscapeCardSiteParent = nullptr;
    engine::GameObject* uiLandscapeCardDeckParent = nullptr;
    UIAutoComplete* uiAutoComplete = nullptr;
    UINoWinningMoves* uiNoWinningMoves = nullptr;
    UITop* uiTop = nullptr;
    UIHint* uiHint = nullptr;
    engine::GameObject* uiTableGo = nullptr;
    engine::GameObject* uiCardsContainerGo = nullptr;
    engine::GameObject* uiTopGo = nullptr;
    UIMessageBox* uiMessageBox = nullptr;
    UIRateBox* uiRateBox = nullptr;
    UIMessageBoxNY* uiMessageBoxNY = nullptr;
    UIMessageBoxNY* uiMessageBoxYN = nullptr;
    UITipInvite* uiTipInvite = nullptr;
    engine::RawImage* uiBackgroud = nullptr;
    bool showRateFinish = false;
    bool moving = false;
    bool isWin = false;
    bool autoPlaying = false;
    bool gameInit = true;
    DealCardsAni* dealCardAni = nullptr;
    std::unique_ptr<HintMoveCtrl> hintCtrl;
    int lastInputTimeStamp = 0;
    GameType gameType = GameType::normal;
    engine::DateTime gameDateTime;
    std::optional<CardSolvableRound> currentRound;
    std::vector<CardBase*> deck;
    std::vector<std::unique_ptr<MoveCardCtrl>> movingList;
    UIControl* uiControl = nullptr;
    bool fromDailyNotice = false;
    int lastHintTimeStamp = 0;

    GameControl();
    ~GameControl() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Saves the game once a frame in which the move history changed.
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Game flow.
    void StartNewGame() override;
    void StartDailyGame(const engine::DateTime& date) override;
    // Deals the given deal as a new game.
    void StartGivenDeal(const solver::Deal& deal);
    // The next controller to start deals this (after resuming a saved game, which it replaces).
    static void DealOnStart(solver::Deal deal) { dealOnStart_ = std::move(deal); }
    void RestartGame() override;
    void UndoMove() override;
    // The device's back key.
    void OnEscapeKeyDown();
    bool Clickable() const override { return !isWin && !autoPlaying; }
    int GetDeckCount() const override { return int(deck.size()); }
    void ResetCardsState();
    void ShowCards(bool show);
    void ShowTable(bool show) override;
    void ShowDailyBottomTip();
    void ShowDailyNotice();
    void PromptQuitGame() override;

    // Skins.
    void ChangeBackdrop();
    void ChangeCardFront();
    void ChangeCardBack();

    // Message boxes, rating and invites; text is a localization key for the alert, shown as
    // given in the yes/no boxes.
    void ShowMessageBox(const std::string& text, bool cancelButton) override;
    void ShowNYMessageBox(const std::string& text, std::function<void(bool)> callback, bool isNY);
    void ShowInviteAdBox(std::function<void(bool)> callback);
    void ShowInvite2Unlock(bool cardBack) override;
    // Resolves the invitation's text; there is no channel to send it through.
    void SendInvitation() override;
    void ShowRate2Unlock() override;
    // Shows the rating box when the rating controller says a prompt is due; returns that answer.
    bool ShowRate() override;

    // Saving and resuming.
    void SaveGameState();
    void SaveHistory();
    void SetEmptyHistory();
    bool LoadGame();

    // Win, game point and auto-play.
    bool CheckGameWin() override;
    bool CheckGamePoint() override;
    bool CheckAble2Win(const std::vector<CardBase*>& stockCards,
                       const std::vector<CardAnchor*>& columns) const;

    // Layout.
    void ChangeOrientation(int orientation) override;
    void ChangeHandedLayout() override;
    void SetLayout();
    // The banner shows in portrait only.
    void KeepBannerToPortrait();
    void ChangePortraitLayout();
    void ChangeLandscapeLayout();
    void RefreshCards();

    // Hints: a foundation move first, then any other move, else the stock.
    void ShowHint() override;
    void DoShowHint(bool isAuto);
    bool OnShowSiteHint(bool isAuto);
    bool OnShowSmartMoveHint(bool isAuto);
    // Nothing to move: points at the stock (to turn it, or to recycle the waste).
    bool PointAtStock();
    // Frames the cards; unless isAuto, copies of them fly to the target.
    void PlayShowHintAni(const std::vector<CardBase*>& cards, CardSlot* target, bool isAuto);
    void PlayShiningHintAni(int width, int height, float x, float y, float z);
    // Once a second: a glowing hint after more than 5 s without a touch, once per idle spell.
    engine::Routine CheckHintTimer();

    // True while cards are being laid out by a deal, a restart or a resume: nothing is saved then
    // and no other deal starts.
    bool laying() const override { return laying_; }

    // The game as the screens read it.
    void SetFromDailyNotice(bool fromNotice) override { fromDailyNotice = fromNotice; }
    bool dealt() const override { return !gameInit; }
    bool won() const override { return isWin; }
    bool playingItself() const override { return autoPlaying; }
    std::optional<std::string> currentRoundId() const override;

    // The next move of a winning line, shown as a hint is; the lost-game notice when there is none.
    // While the position is still searched it waits (at most the search's budget) with a busy mark;
    // an undecided search shows the plain hint.
    void ShowBestMove() override;
    UIBusyMark* uiBusyMark() const { return uiBusyMark_; }

    // Judges on a worker thread whether the position on the table can still be won.
    SolverWatcher& solverWatcher() { return *solverWatcher_; }
    // The "No winning moves left" notices shown since the controller started.
    int noWinningMovesNotices() const { return noticesShown_; }

  private:
    using RoundChoice = std::function<std::optional<CardSolvableRound>()>;
    using PileText = std::function<std::string(const CardSlot&)>;

    // Stock, waste, foundations, columns.
    std::vector<CardSlot*> AllPiles() const;
    // Deals the round chooseRound picks; it runs inside the new game's transaction. Given cards
    // are dealt in their order, as a deal line lists them; else the deck is shuffled.
    void StartDeal(RoundChoice chooseRound, std::vector<CardBase*> given = {});
    engine::Routine DoStartNewGame2(RoundChoice chooseRound, std::vector<CardBase*> given);
    engine::Routine DoStartGivenDeal(solver::Deal deal);
    engine::Routine DoRestartGame();
    engine::Routine DoLoadGame2(std::vector<std::string> texts, std::string statsText,
                                std::string moveListText);
    engine::Routine DoAutoPlaying();
    engine::Routine ChangeCardSite(int orientation);
    engine::Routine ChangeBackdropInDataPath(std::string name);
    // Scales the backdrop to cover the whole table at any window shape, centred.
    void FitBackdrop();
    // Puts the first card a foundation takes from the source on its way there; false if none.
    bool AutoPlayFrom(CardSlot& source);
    // Writes the saved game: every pile's text, the running figures and the undo list.
    void StoreGame(const PileText& pileText, const std::string& statsText, const std::string& moveListText);
    void StoreRestartSnapshot(const PileText& pileText);
    // The win's analytics, and the new player's first results.
    void ReportWin();
    void ChooseLanguage();
    void RegisterListeners();
    void HideHint();
    // True while a dialog, a message box or the daily notice lies over the table.
    bool TableCovered() const;
    void SchedulePauseNotice();
    // Hands the watcher the table's position when a move, an undo, a deal or a resume changed it.
    void WatchPosition();
    // Takes the watcher's verdict on the position on the table once it is decided: tells once when
    // a winnable game has turned lost, or when a deal is lost from the start.
    void ReadVerdict();
    void BindSolverScreens(engine::GameObject& ui);
    engine::Routine DoShowBestMove();
    // Hints the solver's move on the table's piles; false when the piles do not hold it.
    bool HintSolverMove(const solver::Move& move);
    // Plain undos, one a frame, until the history holds `moves` moves.
    engine::Routine DoUndoTo(int moves);

    bool laying_ = false;
    int dealSerial_ = 0;
    int savedRevision_ = 0;  // the move history's revision the store holds
    engine::Vector2 tableSize_;
    engine::RoutineId layoutRoutine_ = 0;
    engine::RoutineId autoPlayRoutine_ = 0;
    engine::RoutineId backdropRoutine_ = 0;
    std::vector<std::pair<std::string, std::uint64_t>> listeners_;
    static inline std::optional<solver::Deal> dealOnStart_;
    std::unique_ptr<SolverWatcher> solverWatcher_;
    int watchedRevision_ = -1;    // the move history's revision last handed to the watcher
    bool watchResting_ = false;   // the table held a position it cannot read: until the next deal
    int watchedMoves_ = 0;        // the history's moves at watchedRevision_
    int judgedRevision_ = -1;     // the revision whose verdict was taken last
    int lastWinnableMoves_ = -1;  // the history's moves at the latest position found winnable; -1: none
    std::optional<solver::Outcome> lastVerdict_;  // the latest decided verdict in this game
    int noticesShown_ = 0;
    UIBusyMark* uiBusyMark_ = nullptr;
};
