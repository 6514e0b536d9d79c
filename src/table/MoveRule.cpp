/*
 * Creates the table's piles and answers where cards lie and where they may go. Init must run
 * first, because the lookups index allCardSlot by slot number and cast to the pile type placed
 * there. The search methods leave the cards where they are and hand back a pile or a card; whether
 * a pile accepts a card is left to its CanDropCard. Their target and site outputs are reset to
 * null before the search.
 */
#include "table/MoveRule.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"

using engine::Vector3;

namespace {

// A pile from its template, initialised for slot index; a bare pile stands in for a missing template.
template <class T>
T* MakePile(TableHost* gameControl, CardSlot::Type kind, int index) {
    engine::GameObject* object = CardSlot::Create(kind);
    T* pile = object ? object->GetComponent<T>() : nullptr;
    if (!pile) {
        engine::Debug::LogError("MoveRule: no pile template for slot " + std::to_string(index));
        pile = engine::GameObject::Create("Slot" + std::to_string(index))->AddComponent<T>();
    }
    pile->Init(gameControl, index);
    return pile;
}

}  // namespace

void MoveRule::Init(TableHost* gameControl) {
    host_ = gameControl;
    allCardSlot.clear();
    // The piles are pushed in slot order, since a pile's place in the vector has to equal its
    // index.
    for (int i = 0; i < kFoundations; ++i)
        allCardSlot.push_back(MakePile<CardSite>(gameControl, CardSlot::Type::site, i));
    allCardSlot.push_back(MakePile<CardSlot>(gameControl, CardSlot::Type::empty, 4));
    allCardSlot.push_back(MakePile<CardDraw>(gameControl, CardSlot::Type::draw, drawIndex));
    allCardSlot.push_back(MakePile<CardDeck>(gameControl, CardSlot::Type::deck, deckIndex));
    for (int i = anchorIndex; i < anchorIndex + kColumns; ++i) {
        CardAnchor* column = MakePile<CardAnchor>(gameControl, CardSlot::Type::anchor, i);
        // The first column, slot 7, gets 1 and the last, slot 13, gets 7.
        column->capacity = i - 6;
        allCardSlot.push_back(column);
    }
}

CardDraw* MoveRule::GetCardDraw() const {
    return static_cast<CardDraw*>(allCardSlot[size_t(drawIndex)]);
}

CardDeck* MoveRule::GetCardDeck() const {
    return static_cast<CardDeck*>(allCardSlot[size_t(deckIndex)]);
}

std::vector<CardSite*> MoveRule::GetCardSites() const {
    std::vector<CardSite*> sites;
    for (int i = siteIndex; i < siteIndex + kFoundations; ++i)
        sites.push_back(static_cast<CardSite*>(allCardSlot[size_t(i)]));
    return sites;
}

std::vector<CardAnchor*> MoveRule::GetCardAnchor() const {
    std::vector<CardAnchor*> columns;
    for (int i = anchorIndex; i < anchorIndex + kColumns; ++i)
        columns.push_back(static_cast<CardAnchor*>(allCardSlot[size_t(i)]));
    return columns;
}

bool MoveRule::SmartMove(const std::vector<CardBase*>& cards, const CardSlot* source,
                         CardSlot*& target) const {
    target = nullptr;
    if (cards.empty()) return false;
    const CardBase& first = *cards.front();
    // Only a lone card may go to a foundation; a longer run goes straight to the columns.
    if (cards.size() == 1) {
        CardSite* site = nullptr;
        if (SmartMoveSite(first, source, site)) {
            target = site;
            return true;
        }
    }
    for (int i = anchorIndex; i < anchorIndex + kColumns; ++i) {
        CardSlot* column = allCardSlot[size_t(i)];
        // The first card stands for the whole group, and the source is passed over so that it is
        // not picked again.
        if (column == source || !column->CanDropCard(first)) continue;
        engine::Debug::LogVerbose("anchor got it!");
        target = column;
        return true;
    }
    return false;
}

bool MoveRule::Release(const std::vector<CardBase*>& cards, CardSlot*& target) const {
    target = nullptr;
    if (cards.empty()) return false;
    const CardBase& first = *cards.front();
    float best = 0;
    auto consider = [&](CardSlot* pile) {
        if (pile == first.slot || !pile->IsOverlap(first) || !pile->CanDropCard(first)) return;
        // The strict comparison with a start of 0 drops piles without real overlap and, on a tie,
        // keeps the pile considered first.
        if (const float overlap = pile->Overlap(first); overlap > best) {
            best = overlap;
            target = pile;
        }
    };
    if (cards.size() == 1)
        for (int i = siteIndex; i < siteIndex + kFoundations; ++i) consider(allCardSlot[size_t(i)]);
    for (int i = anchorIndex; i < anchorIndex + kColumns; ++i) consider(allCardSlot[size_t(i)]);
    return target != nullptr;
}

bool MoveRule::SmartMoveSite(const CardBase& card, const CardSlot* source, CardSite*& target) const {
    target = nullptr;
    for (int i = siteIndex; i < siteIndex + kFoundations; ++i) {
        auto* site = static_cast<CardSite*>(allCardSlot[size_t(i)]);
        if (site == source || !site->CanDropCard(card)) continue;
        target = site;
        return true;
    }
    return false;
}

CardBase* MoveRule::FindCard(int rank, CardBase::Suit suit) const {
    // Searches the piles' stacks, so a card taken off its pile and not yet added elsewhere is not
    // found.
    for (const CardSlot* pile : allCardSlot)
        for (CardBase* card : pile->cardStack)
            if (card->rank == rank && card->suit == suit) return card;
    return nullptr;
}

CardBase* MoveRule::FindNextCollectCard(CardSite*& site) const {
    site = nullptr;
    for (CardSite* foundation : GetCardSites()) {
        const CardBase* top = foundation->GetTopCard();
        // Empty and finished foundations are skipped, so aces are not looked for here. The first
        // foundation left decides alone: site stays set even if its next card is not found.
        if (!top || top->rank >= 13) continue;
        site = foundation;
        return FindCard(top->rank + 1, top->suit);
    }
    return nullptr;
}

int MoveRule::SlotIndexOf(const CardBase& card) const {
    return card.slot ? card.slot->anchorIndex : -1;
}

CardBase* MoveRule::FindMagicCard(CardSite*& site) const {
    site = nullptr;
    using Suit = CardBase::Suit;
    std::vector<CardBase*> candidates;
    // Aces in slots 0 to 3 are already collected; SlotIndexOf gives -1 for a card without a pile,
    // which rules it out as well.
    for (Suit suit : {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds})
        if (CardBase* ace = FindCard(1, suit); ace && SlotIndexOf(*ace) >= 4) candidates.push_back(ace);
    const std::vector<CardSite*> sites = GetCardSites();
    for (const CardSite* foundation : sites)
        if (const CardBase* top = foundation->GetTopCard(); top && top->rank <= 12)
            if (CardBase* next = FindCard(top->rank + 1, top->suit)) candidates.push_back(next);
    if (candidates.empty()) return nullptr;
    // Lowest rank first; the stable sort keeps the order above among equal ranks, so the ace of
    // spades precedes the ace of hearts.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CardBase* a, const CardBase* b) { return a->rank < b->rank; });

    auto firstWhere = [&](auto holds) -> CardBase* {
        auto it = std::find_if(candidates.begin(), candidates.end(), holds);
        return it == candidates.end() ? nullptr : *it;
    };
    // Face-down column cards are preferred, then cards in the waste or stock, then the lowest
    // rank. A face-down 6 in a column is thus taken before a face-up 2.
    CardBase* chosen =
        firstWhere([&](const CardBase* c) { return SlotIndexOf(*c) >= anchorIndex && !c->flip; });
    if (!chosen)
        chosen = firstWhere([&](const CardBase* c) {
            const int at = SlotIndexOf(*c);
            return at == drawIndex || at == deckIndex;
        });
    if (!chosen) chosen = candidates.front();

    if (chosen->rank > 1) {
        // The card one rank lower is the foundation's top, so its pile is the target: the 6 of
        // hearts goes where the 5 of hearts lies.
        if (const CardBase* below = FindCard(chosen->rank - 1, chosen->suit))
            site = static_cast<CardSite*>(below->slot);
    } else {
        auto empty =
            std::find_if(sites.begin(), sites.end(), [](const CardSite* s) { return s->Count() == 0; });
        if (empty != sites.end()) site = *empty;
    }
    return chosen;
}

Vector3 MoveRule::OffsetPosition(const engine::Transform& t, float dx, float dy, float dz) {
    const Vector3 local = t.localPosition() + Vector3(dx, dy, dz);
    const engine::Transform* parent = t.parent();
    if (!parent) return local;
    // Only x and y go through the parent's transform; depth is a plain sum, so a local z of 2
    // under a parent at 3 gives 5.
    const engine::Vector2 world = parent->TransformPoint(local.xy());
    return {world.x, world.y, local.z + parent->position().z};
}
