#pragma once
#include <cstdint>

namespace engine {

// Frame and game time of the running engine.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;  // game time, seconds since start, scaled
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    std::int64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;  // 50 Hz
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3;
};

class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static std::int64_t frameCount();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
