#pragma once
#include "kit/Singleton.h"

namespace VantorSDK {

// The advertising orchestration as the game sees it. No advert network exists yet: only the
// game's wishes are kept.
class AdSdk : public Singleton<AdSdk> {
  public:
    bool showBanner = true;
    bool paused = false;

    void ShowBanner() { showBanner = true; }
    void HideBanner() { showBanner = false; }
    void OnPause() { paused = true; }
    void OnResume() { paused = false; }
};

}  // namespace VantorSDK
