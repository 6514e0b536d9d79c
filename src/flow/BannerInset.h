#pragma once
#include <map>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/WeakRef.h"

namespace engine {
class GameObject;
}

// Keeps the game's screens clear of the advert banner: on the user-interface root, it raises every
// screen pinned to the banner's edge above the strip and makes every screen that spans the height
// end at it (a screen pinned elsewhere stays), while a banner is shown; as laid out otherwise.
class BannerInset : public engine::Behaviour {
  public:
    void LateUpdate() override;
    // The units the banner takes at the bottom (top: at the top), applied to the root's children.
    void Apply(float inset, bool top);

  private:
    struct Base {
        engine::WeakRef<engine::GameObject> object;
        engine::Vector2 anchored;
        engine::Vector2 size;
    };
    std::map<const engine::GameObject*, Base> bases_;  // each child's own place, before any inset
    float inset_ = 0;
    bool top_ = false;
};
