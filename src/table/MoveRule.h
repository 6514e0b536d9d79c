#pragma once
#include <vector>

#include "data/Singleton.h"
#include "engine/Math.h"
#include "table/CardBase.h"

namespace engine {
class Transform;
}
class CardAnchor;
class CardDeck;
class CardDraw;
class CardSite;
class CardSlot;
class TableHost;

// Builds the piles and decides among the accepting piles: where a tapped or dropped card goes,
// which foundation takes a card, where a card lies and which card the magic wand takes.
class MoveRule : public Singleton<MoveRule> {
  public:
    // Slot 0-3 foundations, 4 a pile that never holds cards, 5 waste, 6 stock, 7-13 columns.
    std::vector<CardSlot*> allCardSlot;
    int siteIndex = 0;
    int drawIndex = 5;
    int deckIndex = 6;
    int anchorIndex = 7;

    // Creates and initialises the fourteen piles in slot order, for the game that holds them.
    void Init(TableHost* gameControl = nullptr);
    // The game given to Init; none in the table's own tests.
    TableHost* host() const { return host_; }
    CardDraw* GetCardDraw() const;
    CardDeck* GetCardDeck() const;
    std::vector<CardSite*> GetCardSites() const;
    std::vector<CardAnchor*> GetCardAnchor() const;

    // A single card tries the foundations first, then the leftmost accepting column.
    bool SmartMove(const std::vector<CardBase*>& cards, const CardSlot* source, CardSlot*& target) const;
    // Among the accepting piles, the one whose area the first dragged card overlaps most.
    bool Release(const std::vector<CardBase*>& cards, CardSlot*& target) const;
    bool SmartMoveSite(const CardBase& card, const CardSlot* source, CardSite*& target) const;
    CardBase* FindCard(int rank, CardBase::Suit suit) const;
    CardBase* FindNextCollectCard(CardSite*& site) const;
    CardBase* FindMagicCard(CardSite*& site) const;

    // The world position of t's local position moved by (dx, dy, dz) in its parent's space.
    static engine::Vector3 OffsetPosition(const engine::Transform& t, float dx, float dy, float dz);

  private:
    static constexpr int kFoundations = 4;
    TableHost* host_ = nullptr;
    static constexpr int kColumns = 7;
    int SlotIndexOf(const CardBase& card) const;
};
