/*
 * Init builds a name index over the loaded sprites, which GetSprite then searches; before Init
 * every lookup is empty.
 */
#include "screens/SpriteCache.h"

void SpriteCache::Init() {
    sprites = engine::Resources::LoadAllSprites("UI");
    byName_.clear();
    for (const engine::SpritePtr& sprite : sprites) {
        auto [it, added] = byName_.try_emplace(sprite->name, sprite);
        // The key stays, so a third sprite of that name cannot pass as unique.
        if (!added) it->second = nullptr;
    }
}

engine::SpritePtr SpriteCache::GetSprite(const std::string& spriteName) const {
    auto it = byName_.find(spriteName);
    return it == byName_.end() ? nullptr : it->second;
}
