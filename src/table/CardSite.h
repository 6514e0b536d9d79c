#pragma once
#include <vector>

#include "table/CardSlot.h"

// A foundation: one suit from ace to king, decided by the first ace; all cards on one spot.
class CardSite : public CardSlot {
  public:
    std::vector<engine::GameObject*> particleList;  // arrival effect per suit, by Suit value

    void Awake() override;
    void Init(TableHost* gameControl, int index) override;
    void DropCard(const std::vector<CardBase*>& cards) override;
    void SmartMove(const std::vector<CardBase*>& cards, CardSlot* source,
                   std::function<void()> onComplete) override;
    void Refresh() override;
    bool CanDropCard(const CardBase& card) const override;
    std::vector<engine::Vector3> GetEmptyPosition(int count) const override;
    engine::Routine PlayOnSiteAnimation(CardBase::Suit suit);
};
