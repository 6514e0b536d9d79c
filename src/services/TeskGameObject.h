#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"

// A component that subscribes to messenger events for its object and drops every subscription
// when it is destroyed. One handler per event name.
class TeskGameObject : public engine::Behaviour {
  public:
    template <class... A>
    void AddListener(const std::string& eventType, std::type_identity_t<std::function<void(A...)>> handler) {
        if (delegateList.count(eventType)) {
            engine::Debug::LogError("TeskGameObject '" + gameObject().name() + "' already listens to \"" +
                                    eventType + "\"");
            return;
        }
        engine::ListenerId id = engine::Messenger::AddListener<A...>(eventType, std::move(handler));
        if (id) delegateList[eventType] = id;
    }
    void RemoveListener(const std::string& eventType);
    void ClearListeners();
    void OnDestroy() override { ClearListeners(); }

  protected:
    std::map<std::string, engine::ListenerId> delegateList;
};
