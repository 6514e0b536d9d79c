#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/WeakRef.h"

namespace VantorSDK {

// Marks a kit view that lies over the whole game (a full-screen ad, the consent form, the ad
// loading screen): while one is up the game takes no key of its own, and the view alone answers
// the back key.
class KitCover : public engine::Behaviour {
  public:
    void Awake() override;
    // Some marked view is active now.
    static bool Any();

  private:
    static inline std::vector<engine::WeakRef<KitCover>> marks_;
};

}  // namespace VantorSDK
