#include <emscripten/emscripten.h>

#include "app/MainLoop.h"

namespace {

struct Loop {
    engine::Engine* engine = nullptr;
    std::int64_t maxFrames = 0;
    std::int64_t frames = 0;
};
Loop loop;

// clang-format off
EM_JS(void, solitaire_ended, (), {
    if (Module.solitaireEnded) Module.solitaireEnded();
});

// A hidden page draws no frames, so its pause and resume are sent at once, as a phone sends them:
// the game saves on pausing, before the page may be closed.
EM_JS(void, solitaire_follow_page, (), {
    document.addEventListener("visibilitychange", () => _solitaire_set_paused(document.hidden ? 1 : 0));
    window.addEventListener("pagehide", () => _solitaire_set_paused(1));
    window.addEventListener("pageshow", () => _solitaire_set_paused(document.hidden ? 1 : 0));
});
// clang-format on

void Frame(void*) {
    loop.engine->RunFrame();
    ++loop.frames;
    if (loop.engine->quitRequested() || (loop.maxFrames > 0 && loop.frames >= loop.maxFrames)) {
        emscripten_cancel_main_loop();
        loop.engine = nullptr;
        solitaire_ended();
    }
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_set_paused(int paused) {
    if (loop.engine && loop.engine->paused() != bool(paused)) loop.engine->SendApplicationPause(paused != 0);
}

void RunMainLoop(engine::Engine& engine, std::int64_t maxFrames) {
    loop = {&engine, maxFrames};
    solitaire_follow_page();
    // 0: at the browser's own pace (its animation frames); true: nothing after this call runs, and
    // the frames go on after the start has ended.
    emscripten_set_main_loop_arg(Frame, nullptr, 0, true);
}
