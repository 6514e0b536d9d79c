/*
 * Completes the check inside the call itself, without any request.
 */
#include "kit/WatchDog.h"

namespace VantorSDK {

void WatchDog::CheckDog(const std::string& /*url*/, const std::function<void()>& callback) {
    isInit = true;
    if (callback) callback();
}

}  // namespace VantorSDK
