/*
 * Holds the shared behaviour of a card pile: a stack, its layout, and the path from a tap or drag
 * to a move and back again by undo. A tap asks MoveRule for a target and a drag asks it on
 * release; an accepted move is applied through a MovePlan and then the win and point tests run.
 * Changes to the stack mark the layout stale, and LateUpdate lays it out later in the frame and
 * ticks the move controller. Init must come before taps, drags or moves, because it creates that
 * controller.
 */
#include "table/CardSlot.h"

#include <algorithm>
#include <array>

#include "data/SoundManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "table/MoveCardCtrl.h"
#include "table/MovePlan.h"
#include "table/MoveRule.h"
#include "table/TableHost.h"

using engine::Vector3;

// Constructor and destructor are defined here because the header only forward-declares
// MoveCardCtrl, and the unique_ptr needs the complete type to destroy it.
CardSlot::CardSlot() = default;
CardSlot::~CardSlot() = default;

engine::GameObject* CardSlot::Create(Type kind) {
    static constexpr std::array<const char*, 5> templates{
        "Prefabs/CardSlot", "Prefabs/CardDeck", "Prefabs/CardDraw", "Prefabs/CardSite", "Prefabs/CardAnchor"};
    const int k = int(kind);
    // The enum value doubles as the index into the template list, so the order of the list must
    // follow Type; a value outside 0 to 4 yields null.
    if (k < 0 || k >= int(templates.size())) return nullptr;
    return engine::Templates::Instantiate(templates[size_t(k)]);
}

void CardSlot::Init(TableHost* gameControl, int index) {
    type = "CardSlot";
    placeCardSound = "place_card-wav";
    dropCardSound = "place_card-wav";
    gameCtrl = gameControl;
    anchorIndex = index;
    moveCtrl = std::make_unique<MoveCardCtrl>(this);
}

std::string CardSlot::ToJsonString() const {
    std::vector<CardBase::CardData> cards;
    cards.reserve(cardStack.size());
    for (const CardBase* card : cardStack) cards.push_back(card->ToCardData());
    return ToJsonString(anchorIndex, std::move(cards));
}

std::string CardSlot::ToJsonString(int anchorIndex, std::vector<CardBase::CardData> cards) {
    return engine::RecordToText(CardSlotData{anchorIndex, std::move(cards)});
}

bool CardSlot::FromJsonString(const std::string& text, const std::vector<CardBase*>& allCards) {
    std::optional<CardSlotData> data = engine::RecordFromText<CardSlotData>(type, text);
    if (!data) return false;
    std::vector<CardBase*> found;
    // All stored cards are matched before one is flipped or added, which is what lets a bad text
    // leave the pile untouched.
    for (const CardBase::CardData& stored : data->cards) {
        auto it = std::find_if(allCards.begin(), allCards.end(), [&](const CardBase* card) {
            return int(card->suit) == stored.suit && card->rank == stored.rank;
        });
        // A card named twice is refused like an unknown one; otherwise the same pointer would sit
        // in the stack twice.
        if (it == allCards.end() || std::find(found.begin(), found.end(), *it) != found.end()) {
            engine::Debug::LogError("Pile '" + type + "' names a card it cannot have: suit " +
                                    std::to_string(stored.suit) + ", rank " + std::to_string(stored.rank));
            return false;
        }
        found.push_back(*it);
    }
    for (size_t i = 0; i < found.size(); ++i) found[i]->Flip(data->cards[i].flip, false);
    AddCards(found, -1);
    SetRefresh();
    return true;
}

void CardSlot::SetParent(engine::GameObject* anchor) {
    gameObject().SetParent(anchor);
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale(Vector3::one());
    SetRefresh();
}

void CardSlot::AddCards(const std::vector<CardBase*>& cards, int index) {
    for (CardBase* card : cards) {
        card->SetSlot(this);
        // Inserting at a fixed index reverses the given order: cards a, b put at index 1 of x, y
        // give x, b, a, y. The index is clamped to the current size, so one that is too large
        // appends.
        if (index == -1)
            cardStack.push_back(card);
        else
            cardStack.insert(cardStack.begin() + std::clamp(index, 0, Count()), card);
    }
}

void CardSlot::Refresh() {
    const Vector3 at = GetPosition();
    for (size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* card = cardStack[i];
        card->SetPosition(at);
        card->SetIdle();
        card->SetDepth(int(i) + baseDepth);
    }
}

CardBase* CardSlot::GetTopCard() const {
    return cardStack.empty() ? nullptr : cardStack.back();
}

CardBase* CardSlot::GetLastCard() const {
    return cardStack.empty() ? nullptr : cardStack.front();
}

// The base pile has nothing to turn over, yet OnReverseMove may ask this of whichever pile a move
// came from, so the call must exist here.
void CardSlot::FlipTopCard(bool) {}

void CardSlot::OnDenySmartMove(const std::vector<CardBase*>& cards) {
    PlaySound("card_error-wav");
    StartCoroutine(PlayShakingAni(cards));
}

// The list is taken by value because a coroutine can outlive the list its caller passed.
engine::Routine CardSlot::PlayShakingAni(std::vector<CardBase*> cards) {
    for (CardBase* card : cards) card->ShakeCard();
    co_await engine::Wait::Frame();
}

void CardSlot::OnReverseMove(const std::vector<CardBase*>& cards, bool flip, int index, bool cardFlip) {
    // The pile's own top card is turned down before the returning cards are added; afterwards the
    // top would be one of those cards.
    if (flip) FlipTopCard(false);
    if (!cardFlip)
        for (CardBase* card : cards) card->Flip(false, false);
    moveCtrl->SmartMove(cards, nullptr);
    AddCards(cards, index);
    CheckGamePoint();
}

// Called on the pile that holds the cards now. They are removed here because the origin's
// OnReverseMove only adds them, and nothing happens when the pile holds fewer cards than the move
// counts.
void CardSlot::ReverseMove(const Move& move) {
    std::vector<CardBase*> cards = PopCards(move.count);
    if (cards.empty()) return;
    if (move.reverse) std::reverse(cards.begin(), cards.end());
    CardSlot* origin = MoveRule::Instance()->allCardSlot[size_t(move.from)];
    origin->OnReverseMove(cards, move.flip, move.stackIndex, move.cardFlip);
}

void CardSlot::SmartMove(const std::vector<CardBase*>& cards, CardSlot*, std::function<void()> onComplete) {
    moveCtrl->SmartMove(cards, [done = std::move(onComplete)](MoveCardCtrl::State) {
        if (done) done();
    });
    // The cards join the stack right after the glide is requested, not in its callback, so the
    // stack already counts them for code that runs next.
    AddCards(cards, -1);
}

void CardSlot::OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target) {
    MovePlan{.from = this, .to = target, .cards = cards}.Apply();
    PlaySound(placeCardSound);
}

bool CardSlot::OnTapCard(CardBase* card) {
    if (!card->flip || moving) return false;
    // The tapped card and those above it are listed without being removed, so a refused move
    // leaves the stack as it was and only shakes the cards.
    std::vector<CardBase*> cards = PopTapCards(card, false);
    ResetCards(cards);
    if (cards.empty()) return false;
    CardSlot* target = nullptr;
    if (MoveRule::Instance()->SmartMove(cards, this, target)) {
        OnPrepareSmartMove(cards, target);
        CheckGameWinOrPoint();
    } else {
        OnDenySmartMove(cards);
    }
    return false;
}

void CardSlot::OnDragCard(CardBase* card) {
    if (!card->Dragable()) return;
    // Held cards stay in this pile's stack during the drag; an accepted release hands them to the
    // MovePlan, a refused one to the controller's ReverseMove.
    std::vector<CardBase*> cards = PopTapCards(card, false);
    ResetCards(cards);
    if (cards.empty()) return;
    moveCtrl->Set(cards);
    moveCtrl->SetState(MoveCardCtrl::State::normal_move);
    card->state = CardBase::State::drag;
}

void CardSlot::OnDraging(CardBase*, Vector3 delta) {
    moveCtrl->Move(delta.x, delta.y, 0);
}

void CardSlot::DropCard(const std::vector<CardBase*>& cards) {
    AddCards(cards, -1);
    SetRefresh();
}

bool CardSlot::OnDropCard(CardBase*) {
    // A copy, so that later calls on the controller cannot change the list while the plan is using
    // it.
    const std::vector<CardBase*> cards = moveCtrl->cardList;
    for (CardBase* card : cards) card->SetIdle();
    CardSlot* target = nullptr;
    if (!MoveRule::Instance()->Release(cards, target)) {
        moveCtrl->ReverseMove(nullptr);
        return false;
    }
    MovePlan{.from = this, .to = target, .cards = cards, .arrival = MovePlan::Arrival::drop}.Apply();
    PlaySound(dropCardSound);
    moveCtrl->SetState(MoveCardCtrl::State::none);
    CheckGameWinOrPoint();
    SetRefresh();
    return true;
}

// The pile's area is the box around its top card and the next free place, both taken at the size
// of the given card. With a 2 by 3 card, a top at (0, 0) and a next place at (0, -1), the box
// spans x -1 to 1 and y -2.5 to 1.5; a card at (1, -1) covers 1 by 3 of it, so the result is 3.
float CardSlot::Overlap(const CardBase& card) const {
    const float halfWidth = float(card.width()) / 2, halfHeight = float(card.height()) / 2;
    const CardBase* top = GetTopCard();
    const Vector3 held = top ? top->GetPosition() : GetPosition();
    // Relies on GetEmptyPosition returning at least one position for a count of 1, which overrides
    // must keep to.
    const Vector3 next = GetEmptyPosition(1).front();
    const Vector3 at = card.GetPosition();
    const float width = std::min(std::max(held.x, next.x) + halfWidth, at.x + halfWidth) -
                        std::max(std::min(held.x, next.x) - halfWidth, at.x - halfWidth);
    const float height = std::min(std::max(held.y, next.y) + halfHeight, at.y + halfHeight) -
                         std::max(std::min(held.y, next.y) - halfHeight, at.y - halfHeight);
    // Both sides are tested because two negative extents, from a card apart in both directions,
    // would multiply to a positive area.
    return width > 0 && height > 0 ? width * height : 0;
}

bool CardSlot::CanDropCard(const CardBase&) const {
    return false;
}

std::vector<Vector3> CardSlot::GetEmptyPosition(int count) const {
    std::vector<Vector3> positions;
    float offset = 0;
    // The cards already here set the starting offset, and arriving cards are spaced as face-up
    // ones. With steps of 0.2 face-down and 0.5 face-up, two face-down cards and one face-up card
    // give 0.9, so two arrivals take offsets -0.9 and -1.4.
    for (const CardBase* card : cardStack) offset += card->flip ? flipCardSpace : unflipCardSpace;
    for (int i = 0; i < count; ++i) {
        positions.push_back(MoveRule::OffsetPosition(transform(), 0, -offset, 0));
        offset += flipCardSpace;
    }
    return positions;
}

CardBase* CardSlot::PopTopCard(bool remove) {
    CardBase* top = cardStack.empty() ? nullptr : cardStack.back();
    if (top && remove) cardStack.pop_back();
    return top;
}

std::vector<CardBase*> CardSlot::PopTapCards(CardBase* card, bool remove) {
    // A card that is not in the stack leaves the iterator at the end, which makes the list empty
    // and the removal a no-op.
    auto it = std::find(cardStack.begin(), cardStack.end(), card);
    std::vector<CardBase*> cards(it, cardStack.end());
    if (remove) cardStack.erase(it, cardStack.end());
    return cards;
}

Vector3 CardSlot::GetPosition() const {
    return transform().position();
}

std::vector<CardBase*> CardSlot::PopCards(int n) {
    // Asking for too many cards gives none rather than a partial list, so a caller never has to
    // handle half a move.
    if (n < 0 || Count() < n) return {};
    std::vector<CardBase*> cards(cardStack.end() - n, cardStack.end());
    cardStack.resize(cardStack.size() - size_t(n));
    return cards;
}

void CardSlot::ResetCards(const std::vector<CardBase*>& cards) {
    for (CardBase* card : cards) card->StopShaking();
}

void CardSlot::LateUpdate() {
    if (needRefresh) {
        // Cleared before the layout, so a request made during Refresh survives to the next frame.
        // Several requests before this point cost one layout.
        needRefresh = false;
        Refresh();
    }
    if (moveCtrl) moveCtrl->OnUpdate();
}

void CardSlot::CheckGameWinOrPoint() {
    // The point test is skipped once the game is won, and both are skipped when no controller was
    // given.
    if (gameCtrl && !gameCtrl->CheckGameWin()) gameCtrl->CheckGamePoint();
}

void CardSlot::CheckGamePoint() {
    if (gameCtrl) gameCtrl->CheckGamePoint();
}

void CardSlot::PlaySound(const std::string& name) {
    SoundManager::Instance()->PlaySound(name);
}
