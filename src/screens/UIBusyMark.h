#pragma once
#include "screens/UIBase.h"

// A small turning mark over the bottom of the table while the game works out an answer the
// player asked for. Template: the child "Ring" turns.
class UIBusyMark : public UIBase {
  public:
    static constexpr float kDegreesPerSecond = 300;

    void Awake() override;
    void Update() override;

  private:
    engine::GameObject* ring_ = nullptr;
};
