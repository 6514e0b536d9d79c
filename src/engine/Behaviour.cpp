/*
 * Shared component behaviour: keeps OnEnable and OnDisable calls paired as the enabled flag
 * changes, and starts and stops routines in the engine with this component as their owner.
 */
#include "engine/Behaviour.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const {
    return owner_->transform();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabledState_ && !pendingDestroy_;
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The flag is already stored, but no hook runs without an active object.
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled && awoken_ && !enabledState_) {
        // Set before the hook, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        enabledState_ = true;
        OnEnable();
    } else if (!enabled && enabledState_) {
        enabledState_ = false;
        OnDisable();
    }
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!owner_->activeInHierarchy() || pendingDestroy_) {
        Debug::LogWarning("Routine not started: '" + owner_->name() + "' is inactive");
        // 0 stands for no routine started.
        return 0;
    }
    return Engine::Get().routines().Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(RoutineId id) {
    Engine::Get().routines().Stop(id);
}

void Behaviour::StopAllCoroutines() {
    Engine::Get().routines().StopOwnedBy(this);
}

}  // namespace engine
