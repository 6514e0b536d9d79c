/*
 * Stores handlers by event name, untyped, next to the signature they were registered with. Add and
 * Handlers both compare signatures, which is what lets Broadcast cast the pointers back to their
 * function type.
 */
#include "engine/Messenger.h"

#include "engine/Debug.h"
#include "engine/Engine.h"

namespace engine {

Messenger::Bus& Messenger::Current() {
    return Engine::Get().messenger();
}

ListenerId Messenger::Bus::Add(const std::string& eventType, std::type_index signature,
                               std::shared_ptr<void> handler) {
    auto it = events_.find(eventType);
    if (it == events_.end()) {
        it = events_.emplace(eventType, Event{signature, {}}).first;
    } else if (it->second.signature != signature && !it->second.entries.empty()) {
        // 0 is never a real id, since ids start at 1, so it marks the refusal.
        Debug::LogError("Messenger: listener for \"" + eventType + "\" has a different signature; ignored");
        return 0;
    }
    // An event whose handlers were all removed stays in the map, and its next listener may bring a
    // new signature.
    it->second.signature = signature;
    ListenerId id = nextId_++;
    it->second.entries.push_back({id, std::move(handler)});
    return id;
}

void Messenger::Bus::Remove(const std::string& eventType, ListenerId id) {
    auto it = events_.find(eventType);
    if (it == events_.end()) return;
    auto& entries = it->second.entries;
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

std::vector<std::shared_ptr<void>> Messenger::Bus::Handlers(const std::string& eventType,
                                                            std::type_index signature) const {
    // The copies keep handlers alive while they run and let them add or remove listeners during a
    // broadcast; one removed midway is still called in that round.
    std::vector<std::shared_ptr<void>> out;
    auto it = events_.find(eventType);
    if (it == events_.end() || it->second.entries.empty()) return out;
    if (it->second.signature != signature) {
        Debug::LogError("Messenger: broadcast of \"" + eventType +
                        "\" with arguments its listeners do not take");
        return out;
    }
    out.reserve(it->second.entries.size());
    for (auto& e : it->second.entries) out.push_back(e.handler);
    return out;
}

bool Messenger::Bus::Has(const std::string& eventType) const {
    auto it = events_.find(eventType);
    return it != events_.end() && !it->second.entries.empty();
}

}  // namespace engine
