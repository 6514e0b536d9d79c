#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

// The game's global string-keyed bus. Handlers take zero to two arguments; every handler of one
// event name has the same signature. Delivery is synchronous. A broadcast or registration whose
// signature differs from the event's is logged as an error and ignored.
class Messenger {
  public:
    template <class... A>
    static ListenerId AddListener(const std::string& eventType,
                                  std::type_identity_t<std::function<void(A...)>> handler) {
        static_assert(sizeof...(A) <= 2, "at most two arguments");
        auto box = std::make_shared<std::function<void(A...)>>(std::move(handler));
        return Current().Add(eventType, Signature<A...>(), std::move(box));
    }
    static void RemoveListener(const std::string& eventType, ListenerId id) {
        Current().Remove(eventType, id);
    }

    template <class... A>
    static void Broadcast(const std::string& eventType, A... args) {
        static_assert(sizeof...(A) <= 2, "at most two arguments");
        auto handlers = Current().Handlers(eventType, Signature<A...>());
        for (auto& h : handlers) (*static_cast<std::function<void(A...)>*>(h.get()))(args...);
    }

    static bool HasListeners(const std::string& eventType) { return Current().Has(eventType); }
    // Removes every handler (the engine does it when it shuts down).
    static void Cleanup() { Current().Clear(); }

    // The state behind the static calls; one per engine.
    class Bus {
      public:
        ListenerId Add(const std::string& eventType, std::type_index signature,
                       std::shared_ptr<void> handler);
        void Remove(const std::string& eventType, ListenerId id);
        std::vector<std::shared_ptr<void>> Handlers(const std::string& eventType,
                                                    std::type_index signature) const;
        bool Has(const std::string& eventType) const;
        void Clear() { events_.clear(); }

      private:
        struct Entry {
            ListenerId id;
            std::shared_ptr<void> handler;
        };
        struct Event {
            std::type_index signature;
            std::vector<Entry> entries;
        };
        std::map<std::string, Event, std::less<>> events_;
        ListenerId nextId_ = 1;
    };

  private:
    template <class... A>
    static std::type_index Signature() {
        return typeid(void (*)(std::decay_t<A>...));
    }
    static Bus& Current();
};

}  // namespace engine
