/*
 * Runs a pile that builds one suit upward from rank 1, with its cards all on the pile's own
 * position. A card arrives by a drop or by a glide; both append it to the stack and start the
 * arrival effect of its suit, at once for a drop and when the glide reports back for a smart move.
 * Awake fills the effect list, so it has to run before a card can arrive.
 */
#include "table/CardSite.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Tween.h"
#include "engine/ui/SpriteRenderer.h"
#include "table/MoveCardCtrl.h"

namespace {

constexpr int kSuits = 4;
constexpr float kEffectSeconds = 0.8f;

}  // namespace

void CardSite::Awake() {
    for (int s = 0; s < kSuits; ++s)
        particleList.push_back(engine::BindObject(
            gameObject(), std::string("Effects/") + CardBase::SuitName(CardBase::Suit(s)), "CardSite"));
}

void CardSite::Init(TableHost* gameControl, int index) {
    CardSlot::Init(gameControl, index);
    type = "CardSite_" + std::to_string(index);
}

void CardSite::DropCard(const std::vector<CardBase*>& cards) {
    CardSlot::DropCard(cards);
    if (!cards.empty()) StartCoroutine(PlayOnSiteAnimation(cards.front()->suit));
}

void CardSite::SmartMove(const std::vector<CardBase*>& cards, CardSlot*, std::function<void()> onComplete) {
    // The suit is copied out now because the glide's callback runs without access to the card
    // list. An empty list falls back to Diamonds.
    const CardBase::Suit suit = cards.empty() ? CardBase::Suit::Diamonds : cards.front()->suit;
    moveCtrl->SmartMove(cards, [this, suit, done = std::move(onComplete)](MoveCardCtrl::State) {
        if (done) done();
        StartCoroutine(PlayOnSiteAnimation(suit));
    });
    AddCards(cards, -1);
}

void CardSite::Refresh() {
    const engine::Vector3 at = GetPosition();
    for (size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* card = cardStack[i];
        card->SetPosition(at);
        card->SetIdle();
        card->SetDepth(int(i) + baseDepth);
        card->HideShadows();
    }
    if (CardBase* top = GetTopCard()) {
        top->Flip(true, false);
        top->HideShadows();
        top->clickable = true;
    }
}

bool CardSite::CanDropCard(const CardBase& card) const {
    const CardBase* top = GetTopCard();
    // An empty pile accepts rank 1 of whatever suit, and that card fixes the suit: on a 5 of
    // Hearts the one card accepted is the 6 of Hearts.
    if (!top) return card.rank == 1;
    return card.suit == top->suit && card.rank == top->rank + 1;
}

std::vector<engine::Vector3> CardSite::GetEmptyPosition(int count) const {
    return std::vector<engine::Vector3>(size_t(std::max(count, 0)), GetPosition());
}

engine::Routine CardSite::PlayOnSiteAnimation(CardBase::Suit suit) {
    engine::GameObject* effect = particleList[size_t(suit)];
    if (!effect) co_return;
    effect->SetActive(true);
    if (auto* glow = effect->GetComponent<engine::SpriteRenderer>()) {
        // The previous fade left the alpha at 0, so it is set back before the next one starts.
        glow->color.a = 1;
        engine::DOFade(*glow, 0, kEffectSeconds);
    }
    co_await engine::Wait::Seconds(0.2);
    PlaySound("cardbacksite-wav");
    // The two waits add up to 0.2 + 0.6 = 0.8 s, the length of the fade, so the effect is switched
    // off as it becomes invisible. Change them together with kEffectSeconds.
    co_await engine::Wait::Seconds(0.6);
    effect->SetActive(false);
}
