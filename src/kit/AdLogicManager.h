#pragma once
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "kit/Singleton.h"

namespace VantorSDK {

// The kit's start-up under the game's AdInit: the user-interface root, the build settings, then
// AdSdk's start (which, on a phone, fetches the remote configuration).
class AdLogicManager : public Singleton<AdLogicManager> {
  public:
    engine::WeakRef<engine::GameObject> canvasGo;

    // Keeps the root, which then survives scene loads, and starts the kit.
    void InitAds(engine::GameObject* root);
};

}  // namespace VantorSDK
