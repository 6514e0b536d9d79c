/*
 * Covers the screen and turns a spinner for as long as the dialog is active.
 */
#include "kit/UILoadingAds.h"

#include <cmath>

#include "engine/Template.h"
#include "engine/Time.h"
#include "kit/KitCover.h"

void UILoadingAds::Awake() {
    gameObject().AddComponent<VantorSDK::KitCover>();
    spinner_ = engine::BindObject(gameObject(), "Panel/Spinner", "UILoadingAds");
}

void UILoadingAds::Update() {
    // This override replaces the base step, so pending dialog states must be handled here.
    UIDialog::Update();
    if (engine::GameObject* spinner = spinner_.get()) {
        engine::Transform& turn = spinner->transform();
        // Keeps the angle bounded; fmod keeps the sign, so -370 becomes -10.
        turn.SetLocalRotation(
            std::fmod(turn.localRotation() + kTurnDegreesPerSecond * engine::Time::deltaTime(), 360.0f));
    }
}
