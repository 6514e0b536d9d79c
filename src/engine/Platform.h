#pragma once
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

enum class Key {
    Unknown,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Count
};

// Something the backend saw happen: pointer and keys, window changes, the application's life.
struct PlatformEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Resized,  // size
        Exposed,  // the window's contents were lost or uncovered and must be drawn again
        Paused,   // the window was minimised: the application goes to the background
        Resumed,  // restored from the background
        FocusGained,
        FocusLost,
        CloseRequested,  // the window was closed
    };
    Type type = Type::PointerMove;
    Vector2 position;  // pixels, y down
    Key key = Key::Unknown;
    bool ctrl = false, shift = false, alt = false;
    Vector2Int size;
};

// The largest window side a backend without a display takes: a frame of it is 64 MB.
constexpr int kMaxOffscreenWindowSide = 4096;

// The size scaled down by one factor, keeping its shape, until it fits within the bound.
Vector2Int FitWithin(Vector2Int size, Vector2Int bound);

// The backend: window (or none), renderer, audio, events and time.
class Platform {
  public:
    virtual ~Platform() = default;
    virtual std::string Name() const = 0;  // "sdl" or "headless"
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    virtual Renderer& renderer() = 0;
    virtual AudioDevice& audio() = 0;
    virtual Vector2Int WindowSize() const = 0;
    virtual void SetWindowSize(Vector2Int size) = 0;
    // Monotonic seconds since the backend started.
    virtual double Seconds() = 0;
    // Blocks (or, for virtual time, jumps) until Seconds() reaches the moment.
    virtual void WaitUntil(double seconds) = 0;
    // Blocks until an event is waiting or Seconds() reaches the moment, whichever comes first
    // (virtual time jumps to the moment unless an event is queued).
    virtual void WaitForEvents(double seconds) = 0;
    // The player's data directory has changed (a preference commit): a backend that keeps it in
    // memory starts copying it to lasting storage. On a real disk there is nothing to do.
    virtual void PersistData() {}
    // Hands the address ("mailto:", "https:") to the system's program for it; false when this
    // platform cannot.
    virtual bool OpenURL(const std::string& /*url*/) { return false; }
    // Sends the window to the background (minimised); false when this platform cannot.
    virtual bool MoveToBack() { return false; }
};

}  // namespace engine
