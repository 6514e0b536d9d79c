/*
 * Removes subscriptions from the messenger and from delegateList together, so an event name can be
 * subscribed again afterwards.
 */
#include "services/TeskGameObject.h"

void TeskGameObject::RemoveListener(const std::string& eventType) {
    auto it = delegateList.find(eventType);
    if (it == delegateList.end()) return;
    engine::Messenger::RemoveListener(eventType, it->second);
    delegateList.erase(it);
}

void TeskGameObject::ClearListeners() {
    for (auto& [eventType, id] : delegateList) engine::Messenger::RemoveListener(eventType, id);
    delegateList.clear();
}
