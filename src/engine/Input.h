#pragma once
#include <array>
#include <vector>

#include "engine/Math.h"
#include "engine/Platform.h"

namespace engine {

enum class DeviceOrientation { Unknown, Portrait, LandscapeLeft };

// Keyboard and pointer state of the current frame.
class InputState {
public:
    void BeginFrame();
    void Apply(const PlatformEvent& e);

    bool GetKey(Key k) const { return held_[size_t(k)]; }
    bool GetKeyDown(Key k) const { return down_[size_t(k)]; }
    bool GetKeyUp(Key k) const { return up_[size_t(k)]; }
    bool ctrl() const { return ctrl_; }
    bool shift() const { return shift_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerPressed() const { return pointerPressed_; }
    Vector2 pointerPixels() const { return pointer_; }

private:
    std::array<bool, size_t(Key::Count)> held_{}, down_{}, up_{};
    bool ctrl_ = false, shift_ = false;
    bool pointerHeld_ = false;
    bool pointerPressed_ = false;  // went down in this frame, even if released again
    Vector2 pointer_;
};

class Input {
public:
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    static bool ctrl();
    static bool shift();
    static bool GetMouseButton();
    static bool GetMouseButtonDown();
    // Pointer position in world units.
    static Vector2 pointerPosition();
    // The device's orientation, read from the window's shape: landscape when wider than tall.
    static DeviceOrientation deviceOrientation();
};

}  // namespace engine
