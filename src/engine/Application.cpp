/*
 * Static access to the running engine: paths and platform come from its options, focus and pause
 * from its present state, and requests go to the engine or its platform layer. Nothing is stored
 * here; each call asks the engine anew.
 */
#include "engine/Application.h"

#include "engine/Debug.h"

namespace engine {

std::string Application::persistentDataPath() {
    return Engine::Get().options().dataPath;
}
std::string Application::streamingAssetsPath() {
    return Engine::Get().options().assetsPath + "/StreamingAssets";
}
std::string Application::assetsPath() {
    return Engine::Get().options().assetsPath;
}
RuntimePlatform Application::platform() {
    return Engine::Get().options().runtimePlatform;
}
bool Application::isFocused() {
    return Engine::Get().focused();
}
bool Application::isPaused() {
    return Engine::Get().paused();
}
void Application::Quit() {
    Engine::Get().Quit();
}
bool Application::OpenURL(const std::string& url) {
    if (Engine::Get().platform().OpenURL(url)) return true;
    // The failure is logged here, so callers need the result only to choose another course.
    Debug::LogError("Cannot open the address " + url + " on this platform");
    return false;
}

bool Application::MoveToBack() {
    if (Engine::Get().platform().MoveToBack()) return true;
    Debug::LogError("Cannot send the application to the background on this platform");
    return false;
}

}  // namespace engine
