/*
 * Turns the ring by speed times frame time, so a 0.02 second frame gives 6 degrees at any frame
 * rate.
 */
#include "screens/UIBusyMark.h"

#include "engine/Template.h"
#include "engine/Time.h"

void UIBusyMark::Awake() {
    ring_ = engine::BindObject(gameObject(), "Ring", "UIBusyMark");
}

void UIBusyMark::Update() {
    if (!ring_) return;
    engine::Transform& turning = ring_->transform();
    turning.SetLocalRotation(turning.localRotation() - kDegreesPerSecond * engine::Time::deltaTime());
}
