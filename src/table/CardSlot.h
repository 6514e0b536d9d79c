#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Records.h"
#include "table/CardBase.h"

namespace engine {
class GameObject;
}
class TableHost;
class MoveCardCtrl;
struct Move;

// The base of every pile: an ordered stack of cards (index 0 at the bottom), its layout, taps and
// drags on its cards turned into recorded moves, undo of a move, and its text form.
class CardSlot : public engine::Behaviour {
  public:
    enum class Type { empty = 0, deck = 1, draw = 2, site = 3, anchor = 4 };

    // The stored form of a pile.
    struct CardSlotData {
        int anchorIndex = 0;
        std::vector<CardBase::CardData> cards;
        RECORD_MEMBERS(CardSlotData, anchorIndex, cards)
    };

    float flipCardSpace = 0;    // step below a face-up card
    float unflipCardSpace = 0;  // step below a face-down card
    std::string type;           // storage name
    int anchorIndex = 0;        // slot index
    std::vector<CardBase*> cardStack;
    bool needRefresh = false;  // lay out again at the end of this frame
    bool moving = false;       // refuses taps while set
    std::unique_ptr<MoveCardCtrl> moveCtrl;
    int baseDepth = 0;
    TableHost* gameCtrl = nullptr;  // the game holding the table; none in the table's own tests
    std::string placeCardSound;
    std::string dropCardSound;

    CardSlot();
    ~CardSlot() override;

    // The pile template of that kind, instantiated at the scene root; none for another value.
    static engine::GameObject* Create(Type kind);

    virtual void Init(TableHost* gameControl, int index);
    std::string ToJsonString() const;
    // The text of a pile at slot anchorIndex holding the cards.
    static std::string ToJsonString(int anchorIndex, std::vector<CardBase::CardData> cards);
    // Fills the pile with the cards the text names, found among allCards. False, with nothing
    // changed, for text that is not a pile or names a card that is not there.
    virtual bool FromJsonString(const std::string& text, const std::vector<CardBase*>& allCards);
    virtual void SetParent(engine::GameObject* anchor);
    // Appends (index -1) or inserts each card in turn at index.
    virtual void AddCards(const std::vector<CardBase*>& cards, int index = -1);
    virtual void Refresh();
    // The card a player can take.
    virtual CardBase* GetTopCard() const;
    // Stack index 0.
    CardBase* GetLastCard() const;
    virtual void FlipTopCard(bool faceUp);
    void OnDenySmartMove(const std::vector<CardBase*>& cards);
    virtual void OnReverseMove(const std::vector<CardBase*>& cards, bool flip, int index, bool cardFlip);
    virtual void ReverseMove(const Move& move);
    virtual void SmartMove(const std::vector<CardBase*>& cards, CardSlot* source,
                           std::function<void()> onComplete);
    virtual void OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target);
    virtual bool OnTapCard(CardBase* card);
    virtual void OnDragCard(CardBase* card);
    virtual void OnDraging(CardBase* card, engine::Vector3 delta);
    virtual void DropCard(const std::vector<CardBase*>& cards);
    virtual bool OnDropCard(CardBase* card);
    // How much of the card lies over the pile's area: its top card (or its place, when empty) and
    // the place a card dropped on it would take; in square units, 0 when apart.
    float Overlap(const CardBase& card) const;
    bool IsOverlap(const CardBase& card) const { return Overlap(card) > 0; }
    virtual bool CanDropCard(const CardBase& card) const;
    // World positions that count more cards arriving now would take, lowest first.
    virtual std::vector<engine::Vector3> GetEmptyPosition(int count) const;
    CardBase* PopTopCard(bool remove);
    // The card and every card above it, in stack order; empty when the card is not here.
    std::vector<CardBase*> PopTapCards(CardBase* card, bool remove);

    engine::Vector3 GetPosition() const;
    void SetRefresh() { needRefresh = true; }
    bool EqualTo(const CardSlot& other) const { return anchorIndex == other.anchorIndex; }
    int Count() const { return int(cardStack.size()); }
    void Clear() { cardStack.clear(); }
    // The top n cards, removed; none when there are fewer.
    std::vector<CardBase*> PopCards(int n);
    void ResetCards(const std::vector<CardBase*>& cards);
    engine::Routine PlayShakingAni(std::vector<CardBase*> cards);

    void LateUpdate() override;

  protected:
    // The controller's win test, and its game-point test when the game is not won.
    void CheckGameWinOrPoint();
    void CheckGamePoint();
    static void PlaySound(const std::string& name);
};
