#pragma once
#include <functional>

#include "engine/Routine.h"
#include "kit/Singleton.h"

// The interstitial-advert step between games. No advert source exists yet: the step ends at once.
class InterstitalController : public VantorSDK::Singleton<InterstitalController> {
  public:
    // The routine the game waits on before a deal; cb may be empty.
    engine::Routine WaitForInterstitial(std::function<void()> cb);
};
