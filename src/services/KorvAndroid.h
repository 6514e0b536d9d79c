#pragma once
#include <string>

#include "engine/Singleton.h"

// Bridge to the Android activity. On a desktop there is no activity: every call does nothing and
// value-returning calls answer empty.
class KorvAndroid : public engine::Singleton<KorvAndroid> {
  public:
    void showInterstitialBefore() {}
    void showInterstitialAfter() {}
    void showBanner() {}
    void hideBanner() {}
    std::string getVersionName() { return {}; }
    void switchQuitViewInUIThread() {}
    void showAllLeaderboards() {}
    void submitScore(const std::string& /*id*/, int /*score*/) {}
    void showRate() {}
};
