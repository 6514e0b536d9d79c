#pragma once
#include <SDL.h>

#include <vector>

#include "engine/Platform.h"

namespace platform {

// The engine key for an SDL key; Key::Unknown for keys the game does not use.
engine::Key KeyFromSdl(SDL_Keycode key);

// Turns SDL events into engine events: the left mouse button and the first finger of a touch
// screen become the pointer, in output pixels.
class SdlEventTranslator {
  public:
    void Translate(const SDL_Event& event, SDL_Window* window, engine::Vector2Int outputSize,
                   std::vector<engine::PlatformEvent>& out);

  private:
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool closeSent_ = false;
};

}  // namespace platform
