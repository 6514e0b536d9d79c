#pragma once
#include <functional>

#include "engine/Behaviour.h"

// Sits on a card's animated face; the card's clips report the end of a shake and of a flip here.
class CardShake : public engine::Behaviour {
  public:
    std::function<void()> cb;
    std::function<void()> flipCB;

    void OnShakeStop() {
        if (cb) cb();
    }
    void OnFlipStop() {
        if (flipCB) flipCB();
    }
};
