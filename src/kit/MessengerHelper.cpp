/*
 * Keeps its object across scene loads and triggers the bus clean-up when disabled.
 */
#include "kit/MessengerHelper.h"

#include "engine/GameObject.h"
#include "kit/PubSub.h"

namespace VantorSDK {

void MessengerHelper::Awake() {
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void MessengerHelper::OnDisable() {
    PubSub::Cleanup();
}

}  // namespace VantorSDK
