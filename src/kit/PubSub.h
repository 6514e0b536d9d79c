#pragma once
// The kit's own publish/subscribe bus, apart from the game's engine::Messenger. A message is a
// name; all listeners of one name share one signature of zero to three argument types. Delivery
// is synchronous, in registration order, to the listeners present when the broadcast started.
// A registration, removal or broadcast that breaks the signature rule throws ListenerException or
// BroadcastException (the only exceptions the kit throws); an exception of a listener reaches the
// broadcaster and stops the delivery. The registry is one per run (per engine): its first use
// makes the persistent "MessengerHelper" object, and disabling that object drops every name not
// marked permanent. No lock: every call comes from the main thread.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace VantorSDK {

class ListenerException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class BroadcastException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace pubsub_detail {

// The argument types of a listener list, and the text that stands for them in messages.
struct Signature {
    std::type_index type;
    std::string name;
    bool operator==(const Signature& other) const { return type == other.type; }
};

std::string TypeName(const std::type_info& type);

template <class... A>
Signature SignatureOf() {
    std::string name = "Callback";
    if constexpr (sizeof...(A) > 0) {
        std::string arguments;
        ((arguments += (arguments.empty() ? "" : ", ") + TypeName(typeid(A))), ...);
        name += "<" + arguments + ">";
    }
    return {typeid(std::tuple<A...>), name};
}

// One registration: its identity (target and function) and the call, a
// std::function<void(const A&...)> behind a pointer without type.
struct Listener {
    const void* target = nullptr;
    std::type_index function = typeid(void);
    std::array<unsigned char, 16> method{};  // the bytes of a member function pointer
    std::shared_ptr<const void> invoke;

    bool SameAs(const Listener& other) const {
        return target == other.target && function == other.function && method == other.method;
    }
};

}  // namespace pubsub_detail

// A listener taking arguments of the types A...: a function of a target object, identified by
// the pair so that the same pair can be removed again.
template <class... A>
class Callback {
    static_assert(sizeof...(A) <= 3, "a listener takes at most three arguments");
    static_assert((std::is_same_v<A, std::decay_t<A>> && ...), "the argument types are plain value types");

  public:
    using Function = std::function<void(const A&...)>;

    // A member function of the target.
    template <class T, class... P>
    Callback(T* target, void (T::*method)(P...)) {
        static_assert(std::is_same_v<std::tuple<std::decay_t<P>...>, std::tuple<A...>>,
                      "the member function takes the listener's argument types");
        static_assert(((!std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>)&&...),
                      "a listener takes its arguments by value or by const reference");
        static_assert(sizeof method <= sizeof listener_.method);
        listener_.target = target;
        listener_.function = typeid(method);
        std::memcpy(listener_.method.data(), &method, sizeof method);
        listener_.invoke = std::make_shared<const Function>(
            [target, method](const A&... args) { (target->*method)(args...); });
    }
    // A callable for the target; its function is its type (each lambda expression has its own).
    template <class F>
    requires std::is_invocable_v<F&, const A&...> Callback(const void* target, F function) {
        listener_.target = target;
        listener_.function = typeid(F);
        listener_.invoke = std::make_shared<const Function>(std::move(function));
    }

    const pubsub_detail::Listener& listener() const { return listener_; }

  private:
    pubsub_detail::Listener listener_;
};

// The registry; every operation is static.
class PubSub {
  public:
    template <class... A>
    static void AddListener(const std::string& eventType, std::type_identity_t<Callback<A...>> handler) {
        Add(eventType, pubsub_detail::SignatureOf<A...>(), handler.listener());
    }
    template <class T, class... P>
    static void AddListener(const std::string& eventType, T* target, void (T::*method)(P...)) {
        AddListener<std::decay_t<P>...>(eventType, Callback<std::decay_t<P>...>(target, method));
    }

    template <class... A>
    static void RemoveListener(const std::string& eventType, std::type_identity_t<Callback<A...>> handler) {
        Remove(eventType, pubsub_detail::SignatureOf<A...>(), handler.listener());
    }
    template <class T, class... P>
    static void RemoveListener(const std::string& eventType, T* target, void (T::*method)(P...)) {
        RemoveListener<std::decay_t<P>...>(eventType, Callback<std::decay_t<P>...>(target, method));
    }

    template <class... A>
    static void Broadcast(const std::string& eventType, const A&... args) {
        static_assert(sizeof...(A) <= 3, "a message carries at most three arguments");
        using Function = typename Callback<std::decay_t<A>...>::Function;
        if constexpr (sizeof...(A) > 0) OnBroadcasting(eventType);
        const std::vector<pubsub_detail::Listener> listeners =
            ListenersFor(eventType, pubsub_detail::SignatureOf<std::decay_t<A>...>());
        for (const pubsub_detail::Listener& listener : listeners)
            (*static_cast<const Function*>(listener.invoke.get()))(args...);
    }

    static void MarkAsPermanent(const std::string& eventType);
    // Removes every name that is not marked permanent.
    static void Cleanup();
    static void PrintEventTable();

  private:
    static void Add(const std::string& eventType, const pubsub_detail::Signature& signature,
                    const pubsub_detail::Listener& listener);
    static void Remove(const std::string& eventType, const pubsub_detail::Signature& signature,
                       const pubsub_detail::Listener& listener);
    // The listeners to call: none when nobody listens; BroadcastException for another signature.
    static std::vector<pubsub_detail::Listener> ListenersFor(const std::string& eventType,
                                                             const pubsub_detail::Signature& signature);

    static void OnListenerAdding(const std::string& eventType, const pubsub_detail::Signature& signature);
    static void OnListenerRemoving(const std::string& eventType, const pubsub_detail::Signature& signature);
    static void OnListenerRemoved(const std::string& eventType);
    static void OnBroadcasting(const std::string& eventType);
    static BroadcastException CreateBroadcastSignatureException(const std::string& eventType);
};

}  // namespace VantorSDK
