#include "table/DealCardsAni.h"

#include <algorithm>

#include "data/SoundManager.h"
#include "engine/Debug.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"

namespace {

constexpr int kSoundedPasses = 4;
constexpr float kDealSpeed = 2;  // 0.1 s per card

}  // namespace

void DealCardsAni::StartDeal(std::vector<CardBase*> cards, CardDeck* stock, std::vector<CardAnchor*> columns,
                             std::optional<CardSolvableRound> solvable) {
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

CardBase* DealCardsAni::NextCardFor(size_t i) {
    if (!round) {
        const CardAnchor* column = cardAnchorList[i];
        return column->Count() < column->capacity && !deck.empty() ? deck.front() : nullptr;
    }
    if (i >= round->cardList.size()) return nullptr;
    std::vector<CardSolvableItem>& listed = round->cardList[i];
    while (!listed.empty()) {
        const CardSolvableItem item = listed.front();
        listed.erase(listed.begin());
        auto it = std::find_if(deck.begin(), deck.end(),
                               [&](const CardBase* c) { return c->suit == item.suit && c->rank == item.rank; });
        if (it != deck.end()) return *it;
        // A deal naming a card twice or a card that does not exist: the entry is left out.
        engine::Debug::LogError("DealCardsAni: " + round->roundId + " names a card not in the deck: " +
                                CardBase::SuitName(item.suit) + " " + std::to_string(item.rank));
    }
    return nullptr;
}

engine::Routine DealCardsAni::DoDeal2() {
    for (CardBase* card : deck) card->SetPosition(cardDeck->GetPosition());
    int times = 0;
    for (bool playingAni = true; playingAni;) {
        playingAni = false;
        if (++times <= kSoundedPasses) SoundManager::Instance()->PlaySound("new_deal-wav");
        for (size_t i = 0; i < cardAnchorList.size(); ++i) {
            CardBase* card = NextCardFor(i);
            if (!card) continue;
            card->SetHighestDepth();
            MoveCard(cardAnchorList[i], card);
            deck.erase(std::find(deck.begin(), deck.end(), card));
            playingAni = true;
            co_await engine::Wait::Frame();
        }
        co_await engine::Wait::FixedUpdate();
    }
    cardDeck->AddCards(deck, -1);
    deck.clear();
    cardDeck->SetRefresh();
    for (CardAnchor* column : cardAnchorList) {
        column->FlipTopCard(true);
        co_await engine::Wait::FixedUpdate();
    }
    finish_ = true;
}
