#pragma once
#include <functional>
#include <vector>

#include "engine/Math.h"

class CardBase;
class CardSlot;

// Moves a group of cards for one pile: follows a drag, glides cards onto the pile or to given
// places, and flies refused cards back home. Arrival is found by polling positions each frame.
class MoveCardCtrl {
  public:
    enum class State { none = 0, normal_move = 1, smart_move = 2, reverse_move = 3, hint_move = 4 };

    std::vector<CardBase*> cardList;  // bottom card first
    std::vector<engine::Vector3> movePosition;
    float speedRate = 1;
    int depth = 1000;
    engine::Vector3 moveDelta;
    State state = State::none;
    CardSlot* sourceSlot = nullptr;
    std::function<void(State)> finCallback;

    explicit MoveCardCtrl(CardSlot* pile);

    int Count() const { return int(cardList.size()); }
    // Holds the cards, raised above every other card in order.
    void Set(const std::vector<CardBase*>& cards);
    void Clear();
    void SetState(State newState);
    void Move(float dx, float dy, float dz);
    // Glides the cards onto the pile's next free places; the caller adds them to the pile.
    void SmartMove(const std::vector<CardBase*>& cards, std::function<void(State)> callback);
    void MoveCards(const std::vector<CardBase*>& cards, const std::vector<engine::Vector3>& positions,
                   std::function<void(State)> callback);
    // Flies the held cards back to their places on the pile.
    void ReverseMove(std::function<void(State)> callback);
    void OnUpdate();

  private:
    void OnNormalMove();
    // Reports the end once every card has reached its place.
    void OnArrival(State finished);
    void StartGlides();
};
