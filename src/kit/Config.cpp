/*
 * Loads the kit's static settings from the shipped config resource. Init turns the text into a
 * ConfigObject and passes it to UpdateConfig, which overwrites all three settings together.
 */
#include "kit/Config.h"

#include "engine/Resources.h"
#include "kit/VantorUtils.h"

namespace VantorSDK {

void Config::Init() {
    VantorUtils::Log(std::string("VantorSDK Version:") + VERSION);
    std::string text;
    std::optional<ConfigObject> read;
    if (!engine::Resources::LoadText(kResourcePath, text))
        VantorUtils::Log(std::string("VantorSDK config: no resource ") + kResourcePath +
                         "; using the defaults");
    else if (!(read = engine::RecordFromText<ConfigObject>(kResourcePath, text)))
        VantorUtils::Log(std::string("VantorSDK config: ") + kResourcePath +
                         " is unreadable; using the defaults");
    // Both failure branches above leave read empty, so a default ConfigObject is applied. Its
    // values repeat the initial values of Config's statics (0, 0, 10); change both sets together.
    const ConfigObject configObject = read.value_or(ConfigObject{});
    VantorUtils::Log("VantorSDK configObject:" + std::to_string(configObject.BannerPosition) + "..." +
                     std::to_string(configObject.AdOrientation));
    UpdateConfig(configObject);
}

void Config::UpdateConfig(const ConfigObject& obj) {
    BANNER_POSITION = obj.BannerPosition;
    AD_ORIENTATION = obj.AdOrientation;
    BIDDING_TIMEOUT = obj.BiddingTimeout;
}

}  // namespace VantorSDK
