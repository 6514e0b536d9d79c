#pragma once
#include "engine/Behaviour.h"
#include "engine/Debug.h"

namespace engine {
class Image;
}

// The first screen: brings the stores up one per frame, then loads "MainScene".
class UILoadingScene : public engine::Behaviour {
  public:
    // The log level from the loading screen on; released builds write errors only.
    static inline engine::LogLevel logFilter = engine::LogLevel::Error;

    engine::Image* uiProgress = nullptr;

    void Awake() override;

  private:
    engine::Routine Load();
};
