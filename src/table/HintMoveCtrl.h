#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/WeakRef.h"

namespace engine {
class GameObject;
}
class CardBase;
class CardSlot;

// Flies copies of hinted cards, with the hint frame, to where they would land: the frame shows
// still for 0.5 s, the copies and the frame fly, rest 0.5 s, and the completion removes them.
// A plain object ticked once per frame by the game controller.
class HintMoveCtrl {
  public:
    enum class State { none = 0, delay = 1, show_frame = 2, hint_move = 3, hide_all = 4 };

    std::vector<CardBase*> cardList;
    std::vector<engine::Vector3> movePosition;
    float speed = 0;  // units per second of this flight; fixed by its first moving frame
    int depth = 1000;
    State state = State::none;
    State delayState = State::none;
    CardSlot* sourceSlot = nullptr;  // the pile the cards would move to
    std::function<void(State)> finCallback;
    engine::WeakRef<engine::GameObject> hintGo;
    engine::Vector3 hintMovePosition;
    std::int64_t tickCount = 0;  // end of the current delay, milliseconds

    HintMoveCtrl();

    void Set(const std::vector<CardBase*>& cards);
    void Clear();
    // Milliseconds of the local wall clock.
    static std::int64_t GetTickCount();
    void HintMove(const std::vector<CardBase*>& cards, engine::GameObject* frame,
                  std::function<void(State)> callback);
    void OnUpdate();
    void OnHintMove();

  private:
    void Delay(int milliseconds, State next);
};
