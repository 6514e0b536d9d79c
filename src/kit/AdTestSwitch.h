#pragma once
#include <string>

namespace VantorSDK {

// The process-wide developer switches of the ad start-up: the network's public test units, the
// forced bidding configuration with the consent debug mode, and the consent test device.
struct AdTestSwitch {
    static inline bool forTest = false;
    static inline bool testAdmobBiding = false;
    static inline std::string testDeviceHash;
};

}  // namespace VantorSDK
