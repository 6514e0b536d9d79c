/*
 * Holds the table behind the bus: each message name maps to one signature and an ordered list of
 * listeners. Add and Remove run their signature check before they change a list, so a refused call
 * leaves the present listeners as they were. Broadcast gets its listeners from ListenersFor and
 * calls them itself. The table and the permanent names live in an engine service, and most entry
 * points reach it through Use, which also makes the helper object.
 */
#include "kit/PubSub.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/WeakRef.h"
#include "kit/MessengerHelper.h"
#include "kit/VantorUtils.h"

namespace VantorSDK {

namespace {

using pubsub_detail::Listener;
using pubsub_detail::Signature;

struct Entry {
    std::optional<Signature> signature;  // none while the list is empty
    std::vector<Listener> listeners;
};

struct Registry : engine::EngineService {
    engine::WeakRef<MessengerHelper> messengerHelper;
    std::map<std::string, Entry> eventTable;
    std::vector<std::string> permanentMessages;
};

Registry& State() {
    return engine::Engine::Get().Service<Registry>();
}

// The registry as a first use finds it: with its helper object made.
Registry& Use() {
    Registry& registry = State();
    if (!registry.messengerHelper)
        registry.messengerHelper =
            engine::GameObject::Create("MessengerHelper")->AddComponent<MessengerHelper>();
    return registry;
}

Entry* Find(const std::string& eventType) {
    auto it = State().eventTable.find(eventType);
    return it == State().eventTable.end() ? nullptr : &it->second;
}

}  // namespace

std::string pubsub_detail::TypeName(const std::type_info& type) {
    // The text serves only exception messages and the table print; signatures are compared by
    // type, so its wording cannot affect matching.
    if (type == typeid(std::string)) return "std::string";
    return engine::detail::ReadableTypeName(type);
}

void PubSub::Add(const std::string& eventType, const Signature& signature, const Listener& listener) {
    Use();
    OnListenerAdding(eventType, signature);
    // OnListenerAdding has just created the entry if it was absent, so Find cannot return null
    // here.
    Entry& entry = *Find(eventType);
    entry.signature = signature;
    entry.listeners.push_back(listener);
}

void PubSub::Remove(const std::string& eventType, const Signature& signature, const Listener& listener) {
    Use();
    OnListenerRemoving(eventType, signature);
    Entry* entry = Find(eventType);
    if (!entry) return;
    // Searching from the back removes the newest match only: with A, B, A registered, removing A
    // leaves A, B. A pair that is not found changes nothing.
    auto last = std::find_if(entry->listeners.rbegin(), entry->listeners.rend(),
                             [&](const Listener& l) { return l.SameAs(listener); });
    // The base of a reverse iterator lies one element past the one it refers to, hence the extra
    // step before erasing.
    if (last != entry->listeners.rend()) entry->listeners.erase(std::next(last).base());
    OnListenerRemoved(eventType);
}

std::vector<Listener> PubSub::ListenersFor(const std::string& eventType, const Signature& signature) {
    Use();
    const Entry* entry = Find(eventType);
    if (!entry) return {};
    if (entry->listeners.empty() || entry->signature != signature)
        throw CreateBroadcastSignatureException(eventType);
    // Returned as a copy, so a listener may add or remove registrations during delivery. The
    // shared invoke pointer keeps a callable alive even if it is removed before its turn, and it
    // is still called in that round.
    return entry->listeners;
}

void PubSub::OnListenerAdding(const std::string& eventType, const Signature& signature) {
    Entry& entry = State().eventTable[eventType];
    // The check applies only to a list that already has listeners, so throwing here never leaves a
    // new, empty entry behind.
    if (!entry.listeners.empty() && entry.signature != signature)
        throw ListenerException("Attempting to add listener with inconsistent signature for event type " +
                                eventType + ". Current listeners have type " + entry.signature->name +
                                " and listener being added has type " + signature.name);
}

void PubSub::OnListenerRemoving(const std::string& eventType, const Signature& signature) {
    const Entry* entry = Find(eventType);
    if (!entry) return;
    if (entry->listeners.empty())
        throw ListenerException("Attempting to remove listener with for event type \"" + eventType +
                                "\" but current listener is null.");
    if (entry->signature != signature)
        throw ListenerException("Attempting to remove listener with inconsistent signature for event type " +
                                eventType + ". Current listeners have type " + entry->signature->name +
                                " and listener being removed has type " + signature.name);
}

// Dropping an emptied name frees it for another signature. It also keeps broadcasts to it silent,
// since ListenersFor returns nothing for a missing entry but throws for an empty one.
void PubSub::OnListenerRemoved(const std::string& eventType) {
    if (const Entry* entry = Find(eventType); entry && entry->listeners.empty())
        State().eventTable.erase(eventType);
}

void PubSub::OnBroadcasting(const std::string& /*eventType*/) {}

BroadcastException PubSub::CreateBroadcastSignatureException(const std::string& eventType) {
    return BroadcastException("Broadcasting message \"" + eventType +
                              "\" but listeners have a different signature than the broadcaster.");
}

void PubSub::MarkAsPermanent(const std::string& eventType) {
    // A name may be marked before it has listeners, and marking it twice is harmless because
    // Cleanup only looks for one match.
    Use().permanentMessages.push_back(eventType);
}

void PubSub::Cleanup() {
    // State rather than Use, so that cleaning up never creates a helper object.
    Registry& registry = State();
    std::erase_if(registry.eventTable, [&](const auto& named) {
        const auto& permanent = registry.permanentMessages;
        return std::find(permanent.begin(), permanent.end(), named.first) == permanent.end();
    });
}

void PubSub::PrintEventTable() {
    VantorUtils::Log("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [name, entry] : Use().eventTable)
        VantorUtils::Log("\t\t\t" + name + "\t\t" + (entry.listeners.empty() ? "" : entry.signature->name));
    VantorUtils::Log("\n");
}

}  // namespace VantorSDK
