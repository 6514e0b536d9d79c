#pragma once
#include "engine/Behaviour.h"

namespace VantorSDK {

// Ties the kit bus's clean-up to the application's life: it lives on the persistent
// "MessengerHelper" object that PubSub makes at its first use, and when it is disabled PubSub
// drops every name not marked permanent.
class MessengerHelper : public engine::Behaviour {
  public:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace VantorSDK
