/*
 * Looks sprites up by name in an index that the first request fills from the resources; the index
 * is a service of the current engine, so later requests cost one hash lookup.
 */
#include "table/TableSprites.h"

#include <unordered_map>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineService.h"

namespace {

// Per engine, so that every test engine reads its own resources.
struct SpriteIndex : engine::EngineService {
    std::unordered_map<std::string, engine::SpritePtr> byName;
    bool loaded = false;
};

}  // namespace

engine::SpritePtr TableSprites::Get(const std::string& name) {
    SpriteIndex& index = engine::Engine::Get().Service<SpriteIndex>();
    // A flag, not an empty map, marks the load as done, so a folder without sprites is not scanned
    // again. When two sprites share a name, emplace keeps the first.
    if (!index.loaded) {
        for (engine::SpritePtr& sprite : engine::Resources::LoadAllSprites("UI"))
            index.byName.emplace(sprite->name, sprite);
        index.loaded = true;
    }
    auto it = index.byName.find(name);
    if (it != index.byName.end()) return it->second;
    engine::Debug::LogWarning("TableSprites: no sprite named '" + name + "'");
    return nullptr;
}
