#pragma once
#include <functional>
#include <vector>

namespace engine {

// A list of listeners a widget calls when something happens to it (a click, a new value).
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return int(listeners_.size()); }
    // Calls every listener in the order added; a listener may add or remove listeners meanwhile.
    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) listener(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
