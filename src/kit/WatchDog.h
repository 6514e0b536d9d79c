#pragma once
#include <functional>
#include <string>

#include "kit/Singleton.h"

namespace VantorSDK {

// A switch that blocks every ad AdSdk would show while isDog is set. Nothing in this game sets
// it; a game that needs such a rule supplies it.
class WatchDog : public Singleton<WatchDog> {
  public:
    bool isInit = false;
    bool isDog = false;
    bool isTeu = false;

    // Marks the check as made and calls the callback when there is one; the address is not used.
    void CheckDog(const std::string& url, const std::function<void()>& callback);
    void ForceSetNoDog() { isDog = false; }
};

}  // namespace VantorSDK
