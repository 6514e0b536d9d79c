/*
 * Translates one SDL event at a time into at most one engine event, appended to the caller's list;
 * events the engine has no use for add nothing. Mouse and touch both end as pointer events in
 * output pixels, though SDL gives the two in different units. Between calls the translator
 * remembers which finger is the pointer and whether a close was already reported, so one
 * translator has to see the events in the order they arrive.
 */
#include "platform/sdl/SdlEvents.h"

namespace platform {

using engine::Key;
using engine::PlatformEvent;
using Type = engine::PlatformEvent::Type;

// Letters, digits and function keys are mapped by their distance from the first of the run: SDLK_c
// is 2 past SDLK_a and gives Key::A + 2. This needs the engine's Key to list each run without gaps
// and in the same order.
Key KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return Key(int(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return Key(int(Key::Num0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return Key(int(Key::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        // The back key of a phone or browser keyboard acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::Unknown;
    }
}

namespace {
PlatformEvent Pointer(Type type, engine::Vector2 position) {
    PlatformEvent e;
    e.type = type;
    e.position = position;
    return e;
}

PlatformEvent Simple(Type type) {
    PlatformEvent e;
    e.type = type;
    return e;
}

// Window coordinates to output pixels (they differ on high-density displays).
engine::Vector2 ToOutput(SDL_Window* window, engine::Vector2Int output, float x, float y) {
    // With a window 720 wide and an output 1440 wide the factor is 2, so x = 100 becomes 200. A
    // window size of 0 gives a factor of 1 instead of a division by zero.
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    float sx = w > 0 ? float(output.x) / float(w) : 1, sy = h > 0 ? float(output.y) / float(h) : 1;
    return {x * sx, y * sy};
}
}  // namespace

void SdlEventTranslator::Translate(const SDL_Event& event, SDL_Window* window, engine::Vector2Int outputSize,
                                   std::vector<PlatformEvent>& out) {
    auto mouse = [&](Type type, int x, int y, Uint32 which) {
        // Touches arrive as finger events; SDL's mouse copies of them are left out.
        if (which == SDL_TOUCH_MOUSEID) return;
        out.push_back(Pointer(type, ToOutput(window, outputSize, float(x), float(y))));
    };
    // SDL gives finger positions as fractions of the window, so they are scaled by the output size
    // alone: 0.5 on an output 1440 wide is 720.
    auto finger = [&](Type type, const SDL_TouchFingerEvent& f) {
        out.push_back(Pointer(type, {f.x * float(outputSize.x), f.y * float(outputSize.y)}));
    };
    // Closing the last window makes SDL send both a window close and SDL_QUIT; the flag lets one
    // request through.
    auto close = [&] {
        if (closeSent_) return;
        closeSent_ = true;
        out.push_back(Simple(Type::CloseRequested));
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                mouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp, event.button.x,
                      event.button.y, event.button.which);
            break;
        case SDL_MOUSEMOTION:
            // Mouse moves are passed on with or without a button held, while a finger moves the
            // pointer only between its down and its up.
            mouse(Type::PointerMove, event.motion.x, event.motion.y, event.motion.which);
            break;
        case SDL_FINGERDOWN:
            // Further fingers are ignored while one is down. If the first lifts and another still
            // rests on the screen, that one stays ignored, and the next finger to touch becomes
            // the pointer.
            if (fingerDown_) break;
            fingerDown_ = true;
            finger_ = event.tfinger.fingerId;
            finger(Type::PointerDown, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && event.tfinger.fingerId == finger_) finger(Type::PointerMove, event.tfinger);
            break;
        case SDL_FINGERUP:
            // Another finger lifting must not release the pointer.
            if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            finger(Type::PointerUp, event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = KeyFromSdl(event.key.keysym.sym);
            // Held keys repeat; the engine wants one press.
            if (key == Key::Unknown || event.key.repeat) break;
            PlatformEvent e = Simple(event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp);
            e.key = key;
            Uint16 mod = event.key.keysym.mod;
            // Each of these masks covers the left and the right key, so any bit set is enough.
            e.ctrl = (mod & KMOD_CTRL) != 0;
            e.shift = (mod & KMOD_SHIFT) != 0;
            e.alt = (mod & KMOD_ALT) != 0;
            out.push_back(e);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.push_back(Simple(Type::Paused));
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    out.push_back(Simple(Type::Resumed));
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back(Simple(Type::FocusGained));
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.push_back(Simple(Type::FocusLost));
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    out.push_back(Simple(Type::Exposed));
                    break;
                // SDL sends this for every change of size, also one made by the program. The size
                // reported is the output's in pixels, since the event itself carries window
                // coordinates.
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    PlatformEvent e = Simple(Type::Resized);
                    e.size = outputSize;
                    out.push_back(e);
                    break;
                }
                case SDL_WINDOWEVENT_CLOSE:
                    close();
                    break;
                default:
                    break;
            }
            break;
        // The contents of render targets are lost, so the frame has to be drawn again, as for an
        // uncovered window. SdlPlatform::PollEvents invalidates the renderer before this event
        // gets here.
        case SDL_RENDER_TARGETS_RESET:
            out.push_back(Simple(Type::Exposed));
            break;
        // On phones, going to the background and coming back is reported just like minimizing and
        // restoring a window.
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back(Simple(Type::Paused));
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back(Simple(Type::Resumed));
            break;
        case SDL_QUIT:
            close();
            break;
        default:
            break;
    }
}

}  // namespace platform
