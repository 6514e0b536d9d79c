#pragma once
#include "engine/Transform.h"
#include "engine/WeakRef.h"
#include "kit/UIDialog.h"

// The screen over the game while an interstitial is asked for: a dimmed cover that takes every
// tap, a turning spinner and a localized "Loading...". It has no fields of its own in the kit's
// model; the spinner is found by name.
class UILoadingAds : public VantorSDK::UIDialog {
  public:
    static constexpr float kTurnDegreesPerSecond = -270;

    void Awake() override;
    void Update() override;

  private:
    engine::WeakRef<engine::GameObject> spinner_;
};
