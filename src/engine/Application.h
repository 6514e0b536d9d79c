#pragma once
#include <string>

#include "engine/Engine.h"

namespace engine {

// The running application: its data locations, platform and life.
class Application {
  public:
    // The player's writable data directory.
    static std::string persistentDataPath();
    // The packaged read-only assets folder's streaming part.
    static std::string streamingAssetsPath();
    // The packaged read-only assets folder.
    static std::string assetsPath();
    static RuntimePlatform platform();
    static bool isFocused();
    static bool isPaused();
    // Ends the program after the current frame.
    static void Quit();
    // Opens the address in the system's program for it (a mail program for "mailto:"); false,
    // logged, when the platform cannot.
    static bool OpenURL(const std::string& url);
    // Sends the application to the background without ending it (a phone's "move task to back",
    // a desktop window minimised); false, logged, when the platform cannot.
    static bool MoveToBack();
};

}  // namespace engine
