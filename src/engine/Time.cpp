/*
 * Gives static access to the running engine's TimeState; each call fetches it anew through
 * Engine::Get, so no value is cached here.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

float Time::deltaTime() {
    return Engine::Get().time().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Get().time().unscaledDeltaTime;
}
double Time::time() {
    return Engine::Get().time().time;
}
double Time::unscaledTime() {
    return Engine::Get().time().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return Engine::Get().time().realtimeSinceStartup;
}
std::int64_t Time::frameCount() {
    return Engine::Get().time().frameCount;
}
float Time::fixedDeltaTime() {
    return Engine::Get().time().fixedDeltaTime;
}
float Time::timeScale() {
    return Engine::Get().time().timeScale;
}
// Stores the scale as given, without a range check, and leaves the frame's deltaTime as it is.
void Time::SetTimeScale(float scale) {
    Engine::Get().time().timeScale = scale;
}

}  // namespace engine
