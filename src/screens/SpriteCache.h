#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "data/Singleton.h"
#include "engine/Resources.h"

// Every sprite under the resource folder "UI", found by its name (the picture's file stem).
class SpriteCache : public Singleton<SpriteCache> {
  public:
    void Init();
    // The one sprite of that name; empty when there is none or more than one.
    engine::SpritePtr GetSprite(const std::string& spriteName) const;

    std::vector<engine::SpritePtr> sprites;

  private:
    // Name -> sprite; a name shared by several sprites maps to empty.
    std::unordered_map<std::string, engine::SpritePtr> byName_;
};
