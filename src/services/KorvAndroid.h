#pragma once
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Singleton.h"

// Bridge to the Android activity. On a desktop there is no activity: every call does nothing and
// value-returning calls answer empty. When the program runs as Android (`--device android`), a
// stand-in activity answers the package query with the list the kit server gives under
// "device/installed-packages.json" (a JSON array of package names), fetched without waiting when
// the bridge is created: empty until it arrives, and without a server.
class KorvAndroid : public engine::Singleton<KorvAndroid> {
  public:
    static constexpr const char* kInstalledPackagesPath = "/device/installed-packages.json";

    void Awake() override;

    void showInterstitialBefore() {}
    void showInterstitialAfter() {}
    void showBanner() {}
    void hideBanner() {}
    std::string getVersionName() { return {}; }
    void switchQuitViewInUIThread() {}
    void showAllLeaderboards() {}
    void submitScore(const std::string& /*id*/, int /*score*/) {}
    void showRate() {}
    // The package names of the installed applications (the package manager's query).
    const std::vector<std::string>& getInstalledPackages() const { return installedPackages_; }

  private:
    engine::Routine FetchInstalledPackages();

    std::vector<std::string> installedPackages_;
};
