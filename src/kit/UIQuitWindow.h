#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace VantorSDK {

// Asks whether to leave the game: quit ends the program, cancel closes the window.
class UIQuitWindow : public engine::Behaviour {
  public:
    void Awake() override;
    void Show(bool show) { gameObject().SetActive(show); }
    bool IsShow() const { return gameObject().activeSelf(); }
};

}  // namespace VantorSDK
