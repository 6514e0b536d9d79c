#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/SdlPlatform.h"

namespace testing_support {

// The SDL backend on SDL's dummy video driver with its software renderer: real pixels, no display.
inline std::unique_ptr<platform::SdlPlatform> SoftwareWindow(engine::Vector2Int size,
                                                             const std::string& fontFolder) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::SdlPlatformOptions options;
    options.windowSize = size;
    options.softwareRender = true;
    options.fontFolder = fontFolder;
    return platform::SdlPlatform::Create(options);
}

}  // namespace testing_support
