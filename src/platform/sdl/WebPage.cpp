#include "platform/sdl/WebPage.h"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

namespace {

// clang-format off
EM_JS(void, solitaire_sync_data, (), {
    if (Module.solitaireSyncData) Module.solitaireSyncData();
});

// A page entry of the game's own is kept on top of the history: going back leaves it, and the
// game is told instead of the page being left.
EM_JS(void, solitaire_take_back_gesture, (), {
    history.pushState({solitaire: true}, "");
    window.addEventListener("popstate", () => {
        history.pushState({solitaire: true}, "");
        _solitaire_back();
    });
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_back() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
}

namespace platform::web {

engine::Vector2Int PageSize() {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#canvas", &w, &h);
    return {int(std::lround(w)), int(std::lround(h))};
}

void SyncData() {
    solitaire_sync_data();
}

void TakeBackGesture() {
    solitaire_take_back_gesture();
}

}  // namespace platform::web
