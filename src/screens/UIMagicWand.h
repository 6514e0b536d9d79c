#pragma once
#include "engine/Routine.h"
#include "services/TeskGameObject.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class CardBase;
class CardSlot;

// The magic wand: spends a wand to carry the card the move rules pick onto a foundation, over a
// short effect above the table, as one recorded, undoable move.
class UIMagicWand : public TeskGameObject {
  public:
    engine::Animator* anim = nullptr;         // plays "Open" on the effect
    engine::Transform* wand = nullptr;        // placed over the chosen card
    engine::GameObject* uiContent = nullptr;  // shown while the effect runs
    bool enabled = false;                     // a wand may be used now

    void Awake() override;
    bool IsEnabled() const;
    void UseItem();

  private:
    // The card the wand takes and the foundation it goes to; false when that is no legal move.
    static bool PickTarget(CardBase*& card, CardSlot*& siteSlot);
    engine::Routine PlayEffect(CardBase* card, CardSlot* siteSlot);
    void EndEffect();
    // No deal is being laid out, the game is neither won nor finishing itself.
    static bool TableInPlay();

    bool running_ = false;
};
