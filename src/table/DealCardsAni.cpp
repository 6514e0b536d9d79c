/*
 * Deals a deck onto the columns and leaves the rest in the stock. Lay first works out where each
 * card goes without touching the table; the coroutine then plays that layout pass by pass, hands
 * the undealt cards to the stock and turns up the column tops. The list of undealt cards shrinks
 * as the coroutine runs, and finish stays false from StartDeal until the last column is turned. At
 * instant pace the same steps run without waits.
 */
#include "table/DealCardsAni.h"

#include <algorithm>

#include "data/SoundManager.h"
#include "engine/Debug.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardMotionPace.h"

namespace {

constexpr int kSoundedPasses = 4;
constexpr float kDealSpeed = 2;  // 0.1 s per card

}  // namespace

DealCardsAni::Layout DealCardsAni::Lay(const std::vector<CardBase*>& cards,
                                       const std::vector<CardAnchor*>& columns,
                                       const std::optional<CardSolvableRound>& solvable) {
    Layout layout;
    layout.columns.resize(columns.size());
    layout.stock = cards;
    std::vector<size_t> listed(columns.size(), 0);  // a deal's entries each column has read
    // The card column i takes in this pass, removed from the stock; none when it is full.
    auto next = [&](size_t i) -> CardBase* {
        // Without a prepared deal, a column takes the front of the stock while it has room. The
        // lambda only picks the card; the loop below takes it out of the stock.
        if (!solvable) {
            const bool room = int(layout.columns[i].size()) < columns[i]->capacity;
            return room && !layout.stock.empty() ? layout.stock.front() : nullptr;
        }
        if (i >= solvable->cardList.size()) return nullptr;
        const std::vector<CardSolvableItem>& items = solvable->cardList[i];
        // Unusable entries are passed over within the same pass, so a bad entry leaves no gap in
        // the column.
        while (listed[i] < items.size()) {
            const CardSolvableItem item = items[listed[i]++];
            auto it = std::find_if(layout.stock.begin(), layout.stock.end(), [&](const CardBase* c) {
                return c->suit == item.suit && c->rank == item.rank;
            });
            if (it != layout.stock.end()) return *it;
            // A deal naming a card twice or a card that does not exist: the entry is left out.
            engine::Debug::LogError("DealCardsAni: " + solvable->roundId + " names a card not in the deck: " +
                                    CardBase::SuitName(item.suit) + " " + std::to_string(item.rank));
        }
        return nullptr;
    };
    // Passes repeat until one deals nothing. Capacities 1, 2 and 3 with cards a to f give the
    // columns a, then b d, then c e f.
    for (bool dealt = true; dealt;) {
        dealt = false;
        for (size_t i = 0; i < columns.size(); ++i) {
            CardBase* card = next(i);
            if (!card) continue;
            layout.columns[i].push_back(card);
            layout.stock.erase(std::find(layout.stock.begin(), layout.stock.end(), card));
            dealt = true;
        }
    }
    return layout;
}

void DealCardsAni::StartDeal(std::vector<CardBase*> cards, CardDeck* stock, std::vector<CardAnchor*> columns,
                             std::optional<CardSolvableRound> solvable) {
    // Set before the coroutine starts, so a caller polling finish sees the deal as running at
    // once.
    finish_ = false;
    deck = std::move(cards);
    cardDeck = stock;
    cardAnchorList = std::move(columns);
    round = std::move(solvable);
    StartCoroutine(DoDeal2());
}

void DealCardsAni::MoveCard(CardAnchor* column, CardBase* card) {
    card->MoveTo(column->GetDealPosition(), kDealSpeed, engine::Ease::InCubic, false);
    column->AddCards({card}, -1);
}

engine::Routine DealCardsAni::DoDeal2() {
    for (CardBase* card : deck) card->SetPosition(cardDeck->GetPosition());
    // Computed in full up front, because the loop below erases from the deck that the layout is
    // built from.
    const Layout layout = Lay(deck, cardAnchorList, round);
    // Read once, so a change of the animation speed during the deal cannot mix waiting and instant
    // steps.
    const bool instant = CardMotionPace::Instant();
    for (size_t pass = 0;; ++pass) {
        // The sound accompanies the first four passes, or just the first when instant, where the
        // passes would otherwise all sound in the same moment.
        if (int(pass) < (instant ? 1 : kSoundedPasses)) SoundManager::Instance()->PlaySound("new_deal-wav");
        bool playingAni = false;
        for (size_t i = 0; i < cardAnchorList.size(); ++i) {
            // A column shorter than this pass has all its cards; longer columns go on receiving.
            if (pass >= layout.columns[i].size()) continue;
            CardBase* card = layout.columns[i][pass];
            card->SetHighestDepth();
            MoveCard(cardAnchorList[i], card);
            // What is left in the deck after the last pass goes to the stock in its original
            // order.
            deck.erase(std::find(deck.begin(), deck.end(), card));
            playingAni = true;
            if (!instant) co_await engine::Wait::Frame();
        }
        if (!instant) co_await engine::Wait::FixedUpdate();
        if (!playingAni) break;
    }
    cardDeck->AddCards(deck, -1);
    deck.clear();
    cardDeck->SetRefresh();
    for (CardAnchor* column : cardAnchorList) {
        column->FlipTopCard(true);
        if (!instant) co_await engine::Wait::FixedUpdate();
    }
    finish_ = true;
}
