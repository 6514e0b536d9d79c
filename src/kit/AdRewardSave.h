#pragma once
#include <string>

#include "engine/Records.h"

namespace VantorSDK {

class SelfAdIconData;
class SelfAdUnitData;

// One entry of the install-for-reward list: a promoted game, whether it is installed, and
// whether its reward has been paid.
struct AdRewardSave {
    static constexpr int APP_STATE_NOT_INTALL = 1;
    static constexpr int APP_STATE_INSTALLED = 2;
    static constexpr int APP_STATE_REWARED = 3;

    std::string appId;
    int state = APP_STATE_NOT_INTALL;
    std::string version = "1.0";
    std::string title;
    std::string desc;
    std::string url;
    std::string icon;
    int reward = 0;

    AdRewardSave() = default;
    // The entry for a promoted game; adIconData may be none.
    AdRewardSave(const SelfAdUnitData& ad, const SelfAdIconData* adIconData);

    RECORD_MEMBERS(AdRewardSave, appId, state, version, title, desc, url, icon, reward)
};

}  // namespace VantorSDK
