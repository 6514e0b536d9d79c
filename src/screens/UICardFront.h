#pragma once
#include <array>

#include "data/GameSetting.h"
#include "screens/UIPicker.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

// The card face picker: one toggle per face style in a toggle group. The first style's toggle
// reports to OnCardFrontChanged, so choosing either style stores it and announces it. Showing
// the picker puts the toggles in the stored style's place without reporting anything.
class UICardFront : public UIPicker {
  public:
    engine::GameObject* uiCardFrontList = nullptr;  // the style toggles, style 0 first
    engine::Button* uiDoneBtn = nullptr;

    void Awake() override;
    void Show(bool playAnim) override;
    // The first style's toggle: on stores style 0, off style 1.
    void OnCardFrontChanged(bool isOn);

  private:
    std::array<engine::Toggle*, GameSetting::STYLE_COUNT> styleToggles_{};  // "Style0", "Style1"
};
