#pragma once
#include <memory>

#include "table/CardSlot.h"

// The waste: drawn cards, face up, the top three fanned out; only the top card can be played.
class CardDraw : public CardSlot {
  public:
    std::unique_ptr<MoveCardCtrl> stackMove;  // slides the cards already on the waste
    engine::Vector3 leftSlot, centerSlot, rightSlot;

    CardDraw();
    ~CardDraw() override;

    void Init(TableHost* gameControl, int index) override;
    void LateUpdate() override;
    void AddCards(const std::vector<CardBase*>& cards, int index = -1) override;
    bool FromJsonString(const std::string& text, const std::vector<CardBase*>& allCards) override;
    void OnReverseMove(const std::vector<CardBase*>& cards, bool flip, int index, bool cardFlip) override;
    void ReverseMove(const Move& move) override;
    void SmartMove(const std::vector<CardBase*>& cards, CardSlot* source,
                   std::function<void()> onComplete) override;
    void Refresh() override;
    std::vector<engine::Vector3> GetEmptyPosition(int count) const override;
    void OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target) override;
    bool OnTapCard(CardBase* card) override;
    bool OnDropCard(CardBase* card) override;

    // Closes the fan after cards left: the top card to the right, the one below to the centre.
    void ExpandCards(int count);
    // Makes room before count cards arrive.
    void CollapseCards(int count);
    // Turns the waste over into the stock (two cards or more), recorded as one move.
    void RecycleCards();

  private:
    // The fan positions from the pile's current place.
    void UpdateFan();
    // The place that many fan steps left of the pile.
    engine::Vector3 FanSlot(int stepsLeft) const;
    std::vector<CardBase*> TopTwo() const;
};
