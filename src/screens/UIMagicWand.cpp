/*
 * Spends a magic wand to send one card to a foundation. UseItem picks a legal target, pays and
 * starts PlayEffect, which waits for the animation, checks the target again, turns a face-down
 * card and applies the move. Because play can go on during the waits, the table is tested anew
 * after each one. The routine's early exits and the card's arrival lead to EndEffect, which clears
 * running_ and hides the effect.
 */
#include "screens/UIMagicWand.h"

#include <algorithm>
#include <string>

#include "data/DataMagicWand.h"
#include "data/DataStatistics.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/WeakRef.h"
#include "screens/GameActions.h"
#include "services/MessageDefine.h"
#include "services/UmengEvent.h"
#include "table/CardBase.h"
#include "table/CardSite.h"
#include "table/CardSlot.h"
#include "table/MovePlan.h"
#include "table/MoveRule.h"
#include "table/TableHost.h"

namespace {

constexpr double kOpenSeconds = 2;
constexpr double kTurnSeconds = 0.4;

bool InStack(const CardSlot& pile, const CardBase* card) {
    return std::find(pile.cardStack.begin(), pile.cardStack.end(), card) != pile.cardStack.end();
}

// The card lies on the waste, the stock or a column and the foundation takes it.
bool IsLegal(const CardBase* card, const CardSlot* siteSlot) {
    if (!card || !siteSlot || !card->slot) return false;
    // The InStack test catches a card whose slot no longer holds it. PlayEffect relies on this
    // when it looks up the card's index.
    return card->slot->anchorIndex >= MoveRule::Instance()->drawIndex && InStack(*card->slot, card) &&
           siteSlot->CanDropCard(*card);
}

}  // namespace

void UIMagicWand::Awake() {
    engine::GameObject& root = gameObject();
    uiContent = engine::BindObject(root, "Content", "UIMagicWand");
    if (engine::GameObject* placed = engine::BindObject(root, "Content/Wand", "UIMagicWand"))
        wand = &placed->transform();
    anim = engine::Bind<engine::Animator>(root, "Content/Wand/Effect", "UIMagicWand");
    // Off until START_GAME arrives.
    enabled = false;
    AddListener(MessageDefine::START_GAME, [this] { enabled = true; });
    AddListener(MessageDefine::FINISH_GAME, [this] { enabled = false; });
}

bool UIMagicWand::IsEnabled() const {
    // TableInPlay comes before dealt() because it also makes sure that a current game exists.
    // running_ is kept apart from enabled, since a START_GAME during an effect sets enabled again.
    return enabled && !running_ && TableInPlay() && GameActions::current->dealt();
}

void UIMagicWand::UseItem() {
    DataMagicWand& store = *DataMagicWand::Instance();
    if (!IsEnabled() || store.GetCount() <= 0 || !uiContent || !wand) return;
    CardBase* card = nullptr;
    CardSlot* siteSlot = nullptr;
    // Picked before paying, so no wand is spent when there is no legal move.
    if (!PickTarget(card, siteSlot)) return;
    uiContent->SetActive(true);
    enabled = false;
    running_ = true;

    store.UpdateCount(-1);
    UmengEvent& usage = *UmengEvent::Instance();
    // Read after the deduction, so this reports the use of the last wand.
    if (store.GetCount() == 0) usage.UmengOnEvent("magic_wand_num_0");
    // Without a current round the last one played is reported with a prefix, 12 as "n12"; -1 means
    // there is none, and nothing is sent.
    if (const auto id = GameActions::current->currentRoundId())
        usage.UmengOnEvent("magic_wand_used", *id);
    else if (const int last = DataStatistics::Instance()->dataSave.lastPlayRoundId; last != -1)
        usage.UmengOnEvent("magic_wand_used", "n" + std::to_string(last));

    StartCoroutine(PlayEffect(card, siteSlot));
}

// Tries the rules' own choice first, then card 1 of spades with the slot at siteIndex. Both
// references are overwritten even when the result is false, so a caller must not use them after a
// failure.
bool UIMagicWand::PickTarget(CardBase*& card, CardSlot*& siteSlot) {
    MoveRule& rules = *MoveRule::Instance();
    CardSite* site = nullptr;
    card = rules.FindMagicCard(site);
    siteSlot = site;
    if (!card) {
        card = rules.FindCard(1, CardBase::Suit::Spades);
        siteSlot = rules.allCardSlot.empty() ? nullptr : rules.allCardSlot[size_t(rules.siteIndex)];
    }
    return IsLegal(card, siteSlot);
}

engine::Routine UIMagicWand::PlayEffect(CardBase* card, CardSlot* siteSlot) {
    MoveRule& rules = *MoveRule::Instance();
    wand->SetPosition(card->GetPosition());
    // Over the first column the wand is turned about the vertical axis, so it stays on the screen.
    const float facing = card->slot->anchorIndex == rules.anchorIndex ? -1.0f : 1.0f;
    wand->SetLocalScale({facing, 1, 1});
    if (anim) anim->Play("Open");
    co_await engine::Wait::Seconds(kOpenSeconds);

    // The player may have moved cards meanwhile: the wand then takes what is right now.
    if (!TableInPlay() || (!IsLegal(card, siteSlot) && !PickTarget(card, siteSlot))) {
        EndEffect();
        co_return;
    }
    // A face-down card turns over where it lies, so the table stays whole while it turns.
    const bool cardFlip = card->flip;
    if (!cardFlip) {
        // Remembered to tell, after the wait, whether the card still lies where it was turned.
        CardSlot* holder = card->slot;
        card->SetHighestDepth();
        card->clickable = false;
        card->Flip(true, true);
        co_await engine::Wait::Seconds(kTurnSeconds);
        // No other card is picked this time, as this one has already been turned.
        if (!TableInPlay() || !IsLegal(card, siteSlot)) {
            // Left where it lay: it goes back face down.
            if (card->slot == holder && InStack(*holder, card)) {
                card->Flip(false, false);
                holder->SetRefresh();
            }
            EndEffect();
            co_return;
        }
    }
    CardSlot* source = card->slot;
    // Found for certain: IsLegal has just confirmed it, and nothing is awaited in between. The
    // third card of a stack gets stackIndex 2.
    const auto at = std::find(source->cardStack.begin(), source->cardStack.end(), card);
    engine::WeakRef<UIMagicWand> self(this);
    MovePlan{.from = source,
             .to = siteSlot,
             .cards = {card},
             .stackIndex = int(at - source->cardStack.begin()),
             .cardFlip = cardFlip,
             .onArrived =
                 [self, source, siteSlot] {
                     // The slots are refreshed and the win is checked even if the wand object has
                     // gone; only EndEffect needs it.
                     siteSlot->SetRefresh();
                     source->SetRefresh();
                     if (UIMagicWand* effect = self.get()) effect->EndEffect();
                     if (TableHost* host = MoveRule::Instance()->host(); host && !host->CheckGameWin())
                         host->CheckGamePoint();
                 }}
        .Apply();
}

void UIMagicWand::EndEffect() {
    running_ = false;
    uiContent->SetActive(false);
    const GameActions* game = GameActions::current;
    // A new use is allowed only while there is a game that is not won.
    enabled = game && !game->won();
}

bool UIMagicWand::TableInPlay() {
    const GameActions* game = GameActions::current;
    return game && !game->laying() && !game->won() && !game->playingItself();
}
