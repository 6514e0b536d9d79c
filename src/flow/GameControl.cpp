/*
 * Builds and runs the card table's controller. Awake binds the scene's objects, creates the cards
 * and subscribes to messages; Start then resumes a saved game or arranges for a new one. After
 * that Update follows input and window size, while LateUpdate notices changes in the move history,
 * saves them and feeds the solver. Messages from the screens lead to the skin, layout and table
 * methods here. Routines started on the global scheduler carry one tag, by which OnDestroy cancels
 * them.
 */
#include "flow/GameControl.h"

#include <algorithm>
#include <utility>

#include "data/DataBackdrop.h"
#include "data/DataDaily.h"
#include "data/DataInvite.h"
#include "data/GameSetting.h"
#include "data/SoundManager.h"
#include "data/Stats.h"
#include "engine/Debug.h"
#include "engine/Excerpt.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/ui/RawImage.h"
#include "flow/SolverWatcher.h"
#include "flow/SystemLanguage.h"
#include "flow/UIControl.h"
#include "kit/AdSdk.h"
#include "screens/SpriteCache.h"
#include "screens/UIAutoComplete.h"
#include "screens/UIBottom.h"
#include "screens/UIConstantString.h"
#include "screens/UIHint.h"
#include "screens/UIMessageBox.h"
#include "screens/UIMessageBoxNY.h"
#include "screens/UIRateBox.h"
#include "screens/UITipInvite.h"
#include "screens/UITop.h"
#include "services/MessageDefine.h"
#include "services/NotificationSender.h"
#include "services/Utils.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/DealCardsAni.h"
#include "table/HintMoveCtrl.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

using engine::BindObject;

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique_ptr members own, and deleting them needs the full definitions.
GameControl::GameControl() : solverWatcher_(std::make_unique<SolverWatcher>()) {}
GameControl::~GameControl() = default;

void GameControl::Awake() {
    gameControl = this;
    GameActions::current = this;
    SpriteCache::Instance()->Init();
    engine::GameObject& root = gameObject();
    uiBackgroud = engine::Bind<engine::RawImage>(root, "Backdrop", "GameControl");
    uiTableGo = BindObject(root, "Table", "GameControl");
    uiCardsContainerGo = BindObject(root, "Table/Cards", "GameControl");
    for (int i = 0; i < 14; ++i) {
        const std::string slot = "/Slot" + std::to_string(i);
        // Both lists are indexed by slot number, so entry i is the same slot in either layout.
        // Only the landscape paths are grouped: slot 5 is "Table/Portrait/Slot5" but
        // "Table/Landscape/DeckGroup/Slot5", and slots 7 to 13 lie directly under
        // "Table/Landscape".
        allCardSlot.push_back(BindObject(root, "Table/Portrait" + slot, "GameControl"));
        const char* group = i < 4 ? "/SiteGroup" : (i < 7 ? "/DeckGroup" : "");
        allCardSlotLandscape.push_back(
            BindObject(root, "Table/Landscape" + std::string(group) + slot, "GameControl"));
    }
    uiLandscapeCardSiteParent = BindObject(root, "Table/Landscape/SiteGroup", "GameControl");
    uiLandscapeCardDeckParent = BindObject(root, "Table/Landscape/DeckGroup", "GameControl");
    // The user interface is a scene root of its own, so that its canvas covers the screen.
    uiRoot = root.scene() ? root.scene()->FindRoot("UI") : nullptr;
    // Falling back to the controller's own object keeps the reference below valid, so the bindings
    // that follow have an object to search.
    if (!uiRoot) {
        engine::Debug::LogError("GameControl: the scene has no user interface root \"UI\"");
        uiRoot = &root;
    }
    engine::GameObject& ui = *uiRoot;
    uiControl = engine::Bind<UIControl>(ui, "", "GameControl");
    uiTopGo = BindObject(ui, "Top", "GameControl");
    uiTop = engine::Bind<UITop>(ui, "Top", "GameControl");
    uiAutoComplete = engine::Bind<UIAutoComplete>(ui, "AutoComplete", "GameControl");
    BindSolverScreens(ui);
    uiHint = engine::Bind<UIHint>(ui, "Hint", "GameControl");
    uiMessageBox = engine::Bind<UIMessageBox>(ui, "MessageBox", "GameControl");
    uiRateBox = engine::Bind<UIRateBox>(ui, "RateBox", "GameControl");
    uiMessageBoxNY = engine::Bind<UIMessageBoxNY>(ui, "MessageBoxNY", "GameControl");
    uiMessageBoxYN = engine::Bind<UIMessageBoxNY>(ui, "MessageBoxYN", "GameControl");
    uiTipInvite = engine::Bind<UITipInvite>(ui, "TipInvite", "GameControl");
    dealCardAni = root.AddComponent<DealCardsAni>();

    showRateFinish = false;
    gameInit = true;
    hintCtrl = std::make_unique<HintMoveCtrl>();

    MoveRule& rules = *MoveRule::Instance();
    // The rules receive this controller before they are asked for the piles; the fields below hold
    // plain pointers to those piles.
    rules.Init(this);
    cardDraw = rules.GetCardDraw();
    cardDeck = rules.GetCardDeck();
    cardSiteList = rules.GetCardSites();
    cardAnchorList = rules.GetCardAnchor();

    const GameSetting& settings = *GameSetting::Instance();
    // The 52 cards are created once, suit by suit and ace to king. Later changes of skin go over
    // this same list instead of making new cards.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            CardBase* card = CardBase::Create(uiCardsContainerGo);
            card->SetCard(CardBase::Suit(suit), rank, false);
            card->SetCardBack(settings.cardback);
            card->SetStyle(settings.style);
            deck.push_back(card);
        }

    ChooseLanguage();
    RegisterListeners();
}

// The player's saved choice wins, then the system's language if it is among the known ones.
// Otherwise a plain "Chinese" becomes "ChineseTraditional" and anything else becomes English.
void GameControl::ChooseLanguage() {
    const std::string& chosen = GameSetting::Instance()->language;
    if (!chosen.empty()) {
        engine::Localization::SetLanguage(chosen);
        return;
    }
    const std::string system = SystemLanguage();
    for (const std::string& known : engine::Localization::knownLanguages()) {
        engine::Debug::Log("supported language = " + known);
        if (known == system) {
            engine::Localization::SetLanguage(known);
            return;
        }
    }
    engine::Localization::SetLanguage(system == "Chinese" ? "ChineseTraditional" : "English");
}

void GameControl::RegisterListeners() {
    // The handlers capture this controller, so each id is kept with its name for OnDestroy to
    // remove.
    auto add = [this](const std::string& name, std::function<void()> handler) {
        listeners_.emplace_back(name, engine::Messenger::AddListener(name, std::move(handler)));
    };
    add(MessageDefine::SHOW_FINISH_RATE_MESSAGE, [this] {
        showRateFinish = true;
        VantorSDK::AdSdk::Instance()->ShowBanner();
    });
    add(MessageDefine::BACKDROP_CHANGED, [this] { ChangeBackdrop(); });
    add(MessageDefine::CARD_FRONT_CHANGED, [this] { ChangeCardFront(); });
    add(MessageDefine::CARD_BACK_CHANGED, [this] { ChangeCardBack(); });
    add(MessageDefine::SHOW_FINISH_INVITE_MESSAGE, [this] {
        DataInvite::Instance()->DidInvite();
        ShowMessageBox(UIConstantString::RATE_5_STAR_TIP, false);
    });
    add(MessageDefine::QUIT_GAME, [this] { SaveGameState(); });
    // A dialog over the table hides the hint that was for it.
    listeners_.emplace_back(MessageDefine::UI_DIALOG_SHOW,
                            engine::Messenger::AddListener<engine::GameObject*>(
                                MessageDefine::UI_DIALOG_SHOW, [this](engine::GameObject*) { HideHint(); }));
    listeners_.emplace_back(MessageDefine::SHOW_TABLE_MESSAGE,
                            engine::Messenger::AddListener<bool>(MessageDefine::SHOW_TABLE_MESSAGE,
                                                                 [this](bool show) { ShowTable(show); }));
    listeners_.emplace_back(
        MessageDefine::UI_LAYOUT_CHANGED,
        engine::Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED, [this](int orientation) {
            SetLayout();
            // A second layout change cancels the routine of the first, so two of them never place
            // the piles for different orientations at once.
            if (layoutRoutine_) engine::Scheduler::Cancel(layoutRoutine_);
            layoutRoutine_ = engine::Scheduler::Start(ChangeCardSite(orientation), kRoutineTag);
        }));
}

void GameControl::OnDestroy() {
    // Handlers and tagged routines use this object, so they must end before it does. The global
    // pointers are cleared only if they still point here: another controller's Awake may already
    // have taken them over.
    for (const auto& [name, id] : listeners_) engine::Messenger::RemoveListener(name, id);
    listeners_.clear();
    engine::Scheduler::Cancel(kRoutineTag);
    if (gameControl == this) gameControl = nullptr;
    if (GameActions::current == this) GameActions::current = nullptr;
}

void GameControl::Start() {
    uiControl->Init();
    ChangeBackdrop();
    StartCoroutine(CheckHintTimer());
    ShowCards(false);
    if (dealOnStart_) {
        LoadGame();
        // The exchange empties the static request while taking it, so the deal is used once and a
        // later controller starts normally. LoadGame's result does not matter here, since the
        // given deal replaces the resumed game.
        engine::Scheduler::Start(DoStartGivenDeal(*std::exchange(dealOnStart_, std::nullopt)), kRoutineTag);
    } else if (!LoadGame()) {
        if (GameSetting::Instance()->IsDailyNoticeDue()) {
            ShowDailyNotice();
        } else {
            engine::Scheduler::Start(
                VantorGame::Utils::DoWaitFor(1.2f,
                                             [] {
                                                 // The pointer is looked up when the 1.2 seconds are
                                                 // over, not captured beforehand, because the
                                                 // interface may be gone by then.
                                                 if (UIControl::uiControl)
                                                     UIControl::uiControl->AutoStartGame();
                                             }),
                kRoutineTag);
        }
    }
    ShowDailyBottomTip();
    engine::Messenger::Broadcast(MessageDefine::LAYOUT_READY);
    if (!engine::PlayerPrefs::IsPersistent()) ShowMessageBox(UIConstantString::PROGRESS_NOT_SAVED, false);
}

void GameControl::Update() {
    hintCtrl->OnUpdate();
    // The table follows the window's size within one layout (a desktop window can be resized).
    if (engine::Vector2 size = engine::Screen::sizeUnits(); !(size == tableSize_)) {
        // The size is remembered so that the refit and the refresh of the cards run only in frames
        // where it differs.
        tableSize_ = size;
        if (uiTableGo) uiTableGo->transform().SetSizeDelta(size);
        FitBackdrop();
        RefreshCards();
    }
    if (engine::Input::GetMouseButtonDown()) {
        lastInputTimeStamp = VantorGame::Utils::GetUnixTime();
        // A touch during auto-play still counts as input but leaves the hint alone.
        if (!autoPlaying) HideHint();
    }
}

void GameControl::LateUpdate() {
    KeepBannerToPortrait();
    // The position is handed to the watcher before its verdict is read, so the verdict is asked
    // for with the current table already known.
    WatchPosition();
    ReadVerdict();
    const int revision = MoveHistory::Instance()->revision();
    if (revision == savedRevision_) return;
    // The revision is noted before the conditions for saving are tested, so each one is considered
    // once, whether or not it is stored.
    savedRevision_ = revision;
    HideHint();  // a move or an undo was made: the hint was for the table before it
    // Nothing is saved before a deal, after a win or while cards are being laid out, when the
    // piles would hold only part of a game.
    if (!gameInit && !isWin && !laying_) SaveHistory();
}

void GameControl::OnApplicationPause(bool paused) {
    if (paused) {
        VantorSDK::AdSdk::Instance()->OnPause();
        // The game is saved on the way into the background because a mobile system may end a
        // paused app without a further call.
        SaveGameState();
        SchedulePauseNotice();
    } else {
        VantorSDK::AdSdk::Instance()->OnResume();
        showRateFinish = false;
        NotificationSender::Instance()->Cancel(NotificationSender::UNFINISHED_GAME);
    }
}

void GameControl::SchedulePauseNotice() {
    // The reminder makes sense only for a game that is dealt and not yet won; resuming cancels it.
    if (!gameInit && !isWin) NotificationSender::Instance()->Send(NotificationSender::UNFINISHED_GAME);
}

void GameControl::UndoMove() {
    if (autoPlaying || isWin) return;
    // Pop takes the move off the history, so an empty history ends the undo before any sound or
    // change.
    std::optional<Move> move = MoveHistory::Instance()->Pop();
    if (!move) return;
    SoundManager::Instance()->PlaySound("undo");
    // The slot that received the cards reverses the move, so it is looked up by the move's target,
    // not its source.
    MoveRule::Instance()->allCardSlot[size_t(move->to)]->ReverseMove(*move);
    // Only gained points are taken back: undoing a move worth 10 subtracts 10, while one that
    // scored 0 or less leaves the score unchanged.
    if (move->score > 0) Stats::Instance()->MinusScore(move->score);
}

void GameControl::ResetCardsState() {
    // Going through the deck list reaches every card wherever it lies, without asking the piles.
    for (CardBase* card : deck) {
        card->SetPosition({0, 0, 0});
        card->Flip(false, false);
        card->SetSlot(nullptr);
        card->SetIdle();
    }
}

void GameControl::ShowCards(bool show) {
    if (uiCardsContainerGo) uiCardsContainerGo->SetActive(show);
}

void GameControl::ShowTable(bool show) {
    // Only the top bar and the table are switched, not the controller's own object, whose routines
    // have to keep running.
    if (uiTopGo) uiTopGo->SetActive(show);
    if (uiTableGo) uiTableGo->SetActive(show);
}

void GameControl::ShowDailyBottomTip() {
    const engine::DateTime today = engine::Clock::Now();
    const bool unsolved = !DataDaily::Instance()->Solved(today.year, today.month, today.day);
    for (UIBottom* bar : uiControl->uiBottom) bar->ShowDailyTips(unsolved);
}

void GameControl::ShowDailyNotice() {
    uiControl->bottom()->ShowDailyNoticeDailog();
    GameSetting::Instance()->MarkDailyNoticeShown();
}

void GameControl::HideHint() {
    if (uiHint) uiHint->Show(false);
}

// The chosen name is tried as a built-in picture first, then as a file of the player's, and last
// replaced by the default. A built-in picture that fails to load leaves the current one showing.
void GameControl::ChangeBackdrop() {
    if (!uiBackgroud) return;
    // A player's picture still being read must not replace the backdrop chosen after it.
    if (backdropRoutine_) engine::Scheduler::Cancel(backdropRoutine_);
    backdropRoutine_ = 0;
    const std::string name = GameSetting::Instance()->backdrop;
    const DataBackdrop& backdrops = *DataBackdrop::Instance();
    if (backdrops.IsInResource(name)) {
        if (engine::TexturePtr texture = engine::Resources::LoadTexture("Textures/UI/BG/" + name)) {
            uiBackgroud->texture = texture;
            FitBackdrop();
        }
        return;
    }
    std::string why;
    if (const std::string file = DataBackdrop::DataPathFile(name, why); !file.empty()) {
        backdropRoutine_ = engine::Scheduler::Start(ChangeBackdropInDataPath(file), kRoutineTag);
        return;
    }
    const std::string fallback = backdrops.GetDefaultBackdrop();
    engine::Debug::LogError("GameControl: the backdrop '" + engine::Excerpt(name) + "' is refused (" + why +
                            "); the default backdrop '" + fallback + "' is shown");
    if (fallback.empty()) return;
    // The default is stored in the settings before the method calls itself, because the second
    // pass reads the name from there again. With no default name it has already returned, keeping
    // the present picture.
    GameSetting::Instance()->SetBackdrop(fallback);
    ChangeBackdrop();
}

// The path is taken by value: the coroutine keeps its own copy, while the caller's string is gone
// before the loading ends.
engine::Routine GameControl::ChangeBackdropInDataPath(std::string name) {
    engine::Debug::Log("ChangeBackdropInDataPath fullPathName = " + name);
    // The weak reference lets the image be destroyed during the load without the loader keeping a
    // dangling pointer.
    engine::Routine load =
        VantorGame::Utils::SetTexture(engine::WeakRef<engine::RawImage>(uiBackgroud), name);
    co_await load;
    // The fit has to wait for the load, as it depends on the new texture's width and height.
    FitBackdrop();
}

void GameControl::FitBackdrop() {
    if (!uiBackgroud || !uiBackgroud->texture) return;
    const engine::Texture& texture = *uiBackgroud->texture;
    if (texture.width <= 0 || texture.height <= 0) return;
    const engine::Vector2 table = engine::Screen::sizeUnits();
    // The larger ratio covers the table, the smaller would leave bars. A 500 by 500 texture on a
    // 1000 by 2000 table has ratios 2 and 4; scale 4 gives 2000 by 2000, with the extra width
    // outside the table. The check above keeps a zero size out of the division.
    const float scale = std::max(table.x / float(texture.width), table.y / float(texture.height));
    uiBackgroud->transform().SetSizeDelta({float(texture.width) * scale, float(texture.height) * scale});
}

void GameControl::ChangeCardFront() {
    const int style = GameSetting::Instance()->style;
    for (CardBase* card : deck) card->SetStyle(style);
}

void GameControl::ChangeCardBack() {
    const std::string& back = GameSetting::Instance()->cardback;
    for (CardBase* card : deck) card->SetCardBack(back);
}

// Returns a copy, so the caller's id stays valid when another round replaces the current one; it
// is empty while no round is set.
std::optional<std::string> GameControl::currentRoundId() const {
    if (!currentRound) return std::nullopt;
    return currentRound->roundId;
}

std::vector<CardSlot*> GameControl::AllPiles() const {
    // The list is built anew on each call, so a caller may change it freely; the piles in it are
    // not owned. It relies on Awake having fetched the piles, since the stock and waste pointers
    // are null until then.
    std::vector<CardSlot*> piles{cardDeck, cardDraw};
    piles.insert(piles.end(), cardSiteList.begin(), cardSiteList.end());
    piles.insert(piles.end(), cardAnchorList.begin(), cardAnchorList.end());
    return piles;
}
