/*
 * Folds platform events into the keyboard and pointer state of a frame, which the static queries
 * read from the current engine. BeginFrame has to come before the frame's events: it clears what
 * lasts one frame, while held keys, the held pointer and its position carry over. Apply then takes
 * the events in their order of arrival.
 */
#include "engine/Input.h"

#include "engine/Engine.h"
#include "engine/Screen.h"

namespace engine {

void InputState::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    pointerPressed_ = false;
}

void InputState::Apply(const PlatformEvent& e) {
    using T = PlatformEvent::Type;
    switch (e.type) {
        case T::KeyDown:
            // A repeated KeyDown for a key already held is no new press, so the modifiers of the
            // first one stay.
            if (!held_[size_t(e.key)]) {
                down_[size_t(e.key)] = true;
                downMods_[size_t(e.key)] = {e.ctrl, e.shift};
            }
            held_[size_t(e.key)] = true;
            break;
        case T::KeyUp:
            held_[size_t(e.key)] = false;
            up_[size_t(e.key)] = true;
            break;
        case T::PointerDown:
            pointerHeld_ = pointerPressed_ = true;
            pointer_ = e.position;
            break;
        case T::PointerMove:
            pointer_ = e.position;
            break;
        case T::PointerUp:
            pointerHeld_ = false;
            pointer_ = e.position;
            break;
        case T::FocusLost:
            // A release may go to another window once focus is lost, which would leave keys stuck;
            // no key-up is reported for them.
            held_.fill(false);
            break;
        default:
            break;
    }
}

bool Input::GetKey(Key k) {
    return Engine::Get().input().GetKey(k);
}
bool Input::GetKeyDown(Key k) {
    return Engine::Get().input().GetKeyDown(k);
}
bool Input::GetKeyDown(Key k, KeyMods mods) {
    return Engine::Get().input().GetKeyDown(k, mods);
}
bool Input::GetKeyUp(Key k) {
    return Engine::Get().input().GetKeyUp(k);
}
bool Input::GetMouseButton() {
    return Engine::Get().input().pointerHeld();
}
bool Input::GetMouseButtonDown() {
    return Engine::Get().input().pointerPressed();
}
Vector2 Input::pointerPosition() {
    return Screen::ScreenToWorld(Engine::Get().input().pointerPixels());
}

DeviceOrientation Input::deviceOrientation() {
    Vector2Int size = Engine::Get().platform().WindowSize();
    // A square window counts as portrait.
    return size.x > size.y ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

}  // namespace engine
