/*
 * Runs the game's table on a headless platform and drives it through the cards' and piles' own
 * pointer handlers. The constructor starts the engine, places the piles and creates one set of
 * cards, which Lay gathers up and deals again for each game. Draw, Recycle and Drag send a
 * gesture, let the table settle and then judge success by where the cards ended up. The piles are
 * reached through the MoveRule singleton, so its Init must come before any use of them.
 */
#include "GameTable.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>

#include "data/GameSetting.h"
#include "data/Stats.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PointerEventData.h"
#include "engine/ui/EventSystem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/TableComponents.h"

namespace replay {

namespace fs = std::filesystem;

namespace {

constexpr int slotCount = 14;
constexpr int foundationCount = 4;
constexpr double settleSeconds = 0.5;  // longer than any glide or flip

// The piles in a portrait layout, far enough apart that a dropped card overlaps one pile only.
engine::Vector3 SlotPlace(int slot) {
    constexpr float topRow = 480;
    constexpr float columnRow = 310;
    // Slots 0 to 3 stand at x -300 to 0, slots 5 and 6 at 200 and 300, and slots 7 to 13 at -300
    // to 300 in the row below, so piles in one row are at least 100 apart.
    if (slot < foundationCount) return {-300.0f + 100 * float(slot), topRow, 0};
    if (slot == foundationCount) return {0, 900, 0};  // never holds cards
    if (slot < 7) return {float(slot - 3) * 100, topRow, 0};
    return {-300.0f + 100 * float(slot - 7), columnRow, 0};
}

// Maps suit by suit, so the two enums need not number their suits alike.
CardBase::Suit GameSuit(solver::Suit suit) {
    switch (suit) {
        case solver::Suit::Clubs:
            return CardBase::Suit::Clubs;
        case solver::Suit::Diamonds:
            return CardBase::Suit::Diamonds;
        case solver::Suit::Hearts:
            return CardBase::Suit::Hearts;
        case solver::Suit::Spades:
            return CardBase::Suit::Spades;
    }
    return CardBase::Suit::Diamonds;
}

MoveRule& Rules() {
    return *MoveRule::Instance();
}
CardSlot& Slot(int index) {
    return *Rules().allCardSlot[static_cast<std::size_t>(index)];
}

}  // namespace

// quiet_ is the first member, so the filter is set before the engine starts and put back after it
// has gone.
GameTable::QuietLog::QuietLog() : before(engine::Debug::Filter()) {
    engine::Debug::SetFilter(engine::LogLevel::Warning);
}
GameTable::QuietLog::~QuietLog() {
    engine::Debug::SetFilter(before);
}

GameTable::DataDir::DataDir() {
    static std::atomic<int> counter{0};
    // The process id keeps processes apart and the counter keeps tables within one process apart,
    // as in "game-replay-4242-0".
    path = (fs::temp_directory_path() /
            ("game-replay-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
               .string();
    // Process ids are reused, so a folder left by a process that ended abruptly could have this
    // name and bring its old data along.
    fs::remove_all(path);
    fs::create_directories(path);
}

GameTable::DataDir::~DataDir() {
    // The error code keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

GameTable::GameTable(const std::string& assetsPath) {
    // The engine takes a reference to the platform, so the platform must exist first and be
    // destroyed last.
    platform_ = std::make_unique<platform::HeadlessPlatform>();
    engine::EngineOptions options;
    options.assetsPath = assetsPath;
    options.dataPath = dataDir_.path;
    options.seed = 1;
    engine_ = std::make_unique<engine::Engine>(*platform_, options);
    GameSetting::Instance()->sound = 0;

    RegisterTableComponents();
    engine::EventSystem::current();
    engine::GameObject* anchors = engine::GameObject::Create("Anchors");
    Rules().Init();
    for (int i = 0; i < slotCount; ++i) {
        engine::GameObject* anchor = engine::GameObject::Create("Slot" + std::to_string(i), anchors);
        anchor->transform().SetLocalPosition(SlotPlace(i));
        Slot(i).SetParent(anchor);
    }
    engine::GameObject* container = engine::GameObject::Create("Cards");
    for (int index = 0; index < solver::deckSize; ++index) {
        const auto card = static_cast<solver::Card>(index);
        CardBase* base = CardBase::Create(container);
        // A throw here skips ~GameTable, but members are destroyed in reverse order of
        // declaration, so the engine still goes before the platform.
        if (base == nullptr) throw std::runtime_error("no card template under " + assetsPath);
        base->SetCard(GameSuit(solver::SuitOf(card)), solver::RankOf(card), false);
        // Stored under the solver's card number, which makes CardOf a plain lookup.
        cards_[static_cast<std::size_t>(index)] = base;
    }
    Settle();
}

GameTable::~GameTable() {
    engine_.reset();  // before the platform it runs on
}

CardBase& GameTable::CardOf(solver::Card card) const {
    return *cards_[card];
}

void GameTable::Settle() {
    // The wait comes first so that the one frame after it falls settleSeconds later on the
    // platform's clock, when glides and flips are due to end.
    platform_->WaitUntil(platform_->Seconds() + settleSeconds);
    engine_->RunFrame();
}

void GameTable::Lay(const solver::Deal& deal, solver::DrawMode mode) {
    // The card objects are reused from deal to deal, so the old game is undone on both sides: the
    // piles let go of their cards, then each card drops its pile and its state.
    for (int i = 0; i < slotCount; ++i) Slot(i).Clear();
    for (CardBase* card : cards_) {
        card->Flip(false, false);
        card->SetSlot(nullptr);
        card->clickable = false;
        card->SetIdle();
    }
    // History and statistics live in singletons and would otherwise carry over from the last deal.
    MoveHistory::Instance()->Clear();
    Stats::Instance()->Reset();
    GameSetting::Instance()->cardMode = solver::DrawCount(mode);

    const std::vector<CardAnchor*> columns = Rules().GetCardAnchor();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::vector<CardBase*> cards;
        for (const solver::Card card : deal.tableau.columns[i]) cards.push_back(&CardOf(card));
        columns[i]->InitAnchor(cards);
    }
    std::vector<CardBase*> stock;
    for (const solver::Card card : deal.stock) stock.push_back(&CardOf(card));
    CardDeck& deck = *Rules().GetCardDeck();
    deck.InitAnchor(stock);
    deck.SetRefresh();
    Settle();
}

bool GameTable::Draw() {
    CardDeck& deck = *Rules().GetCardDeck();
    CardBase* top = deck.GetTopCard();
    if (top == nullptr || !top->Clickable()) return false;
    const int before = deck.Count();
    engine::PointerEventData tap;
    top->OnPointerClick(tap);
    Settle();
    // Any decrease counts, so a draw that finds only two cards left, taking the stock from 2 to 0,
    // succeeds as well.
    return deck.Count() < before;
}

bool GameTable::Recycle() {
    CardDeck& deck = *Rules().GetCardDeck();
    const int waste = Waste().Count();
    engine::PointerEventData tap;
    deck.OnPointerClick(tap);
    Settle();
    // The whole waste must have changed sides: nine cards there before the tap means nine in the
    // stock and none in the waste after it. An empty waste gives false although the tap is made.
    return waste > 0 && deck.Count() == waste && Waste().Count() == 0;
}

bool GameTable::Drag(CardBase& card, CardSlot& target) {
    if (card.slot == nullptr || !card.Dragable()) return false;
    engine::PointerEventData gesture;
    card.OnBeginDrag(gesture);
    // The handler returns no verdict; the card's state tells whether the game let the drag begin.
    if (card.state != CardBase::State::drag) return false;
    // Aim the card at the target's top card, or at the pile itself when it is empty.
    const CardBase* top = target.GetTopCard();
    const engine::Vector3 aim = top != nullptr ? top->GetPosition() : target.GetPosition();
    gesture.dragging = true;
    // One event carries the whole distance from the card to the aim, in place of a player's many
    // small steps.
    gesture.delta = (aim - card.GetPosition()).xy();
    card.OnDrag(gesture);
    card.slot->moveCtrl->OnUpdate();  // the pile's frame step: the held cards follow the drag
    card.OnEndDrag(gesture);
    Settle();
    // A card that went back to its old pile, or landed on another one, counts as refused.
    return card.slot == &target;
}

CardSlot& GameTable::Waste() const {
    return *Rules().GetCardDraw();
}

// The index is not checked here; callers keep it below solver::columnCount.
CardSlot& GameTable::Column(int column) const {
    return *Rules().GetCardAnchor()[static_cast<std::size_t>(column)];
}

CardSlot* GameTable::FoundationFor(const CardBase& card) const {
    for (CardSite* site : Rules().GetCardSites()) {
        const CardBase* top = site->GetTopCard();
        // An ace takes the first empty foundation. Other cards need the same suit one rank lower
        // on top: the five of hearts goes where the four of hearts lies, as 4 + 1 == 5.
        if (top == nullptr ? card.rank == 1 : (top->suit == card.suit && top->rank + 1 == card.rank))
            return site;
    }
    return nullptr;
}

CardBase* GameTable::FoundationTop(solver::Suit suit) const {
    // Foundations are not tied to a suit by position, so the suit is found from the top cards; the
    // result is null until that suit has been started.
    for (CardSite* site : Rules().GetCardSites()) {
        CardBase* top = site->GetTopCard();
        if (top != nullptr && top->suit == GameSuit(suit)) return top;
    }
    return nullptr;
}

bool GameTable::FourKings() const {
    for (const CardSite* site : Rules().GetCardSites()) {
        const CardBase* top = site->GetTopCard();
        // rankCount serves twice: as the number of cards in a full foundation and as the rank of a
        // king.
        if (site->Count() != solver::rankCount || top == nullptr || top->rank != solver::rankCount)
            return false;
    }
    return true;
}

}  // namespace replay
