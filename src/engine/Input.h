#pragma once
#include <array>
#include <vector>

#include "engine/Math.h"
#include "engine/Platform.h"

namespace engine {

enum class DeviceOrientation { Unknown, Portrait, LandscapeLeft };

// The modifier keys held with a key.
struct KeyMods {
    bool ctrl = false;
    bool shift = false;
    bool operator==(const KeyMods&) const = default;
};

// Keyboard and pointer state of the current frame.
class InputState {
  public:
    void BeginFrame();
    void Apply(const PlatformEvent& e);

    bool GetKey(Key k) const { return held_[size_t(k)]; }
    bool GetKeyDown(Key k) const { return down_[size_t(k)]; }
    // Pressed in this frame with exactly these modifiers held at the press.
    bool GetKeyDown(Key k, KeyMods mods) const { return down_[size_t(k)] && downMods_[size_t(k)] == mods; }
    bool GetKeyUp(Key k) const { return up_[size_t(k)]; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerPressed() const { return pointerPressed_; }
    Vector2 pointerPixels() const { return pointer_; }

  private:
    std::array<bool, size_t(Key::Count)> held_{}, down_{}, up_{};
    std::array<KeyMods, size_t(Key::Count)> downMods_{};
    bool pointerHeld_ = false;
    bool pointerPressed_ = false;  // went down in this frame, even if released again
    Vector2 pointer_;
};

class Input {
  public:
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyDown(Key k, KeyMods mods);
    static bool GetKeyUp(Key k);
    static bool GetMouseButton();
    static bool GetMouseButtonDown();
    // Pointer position in world units.
    static Vector2 pointerPosition();
    // The device's orientation, read from the window's shape: landscape when wider than tall.
    static DeviceOrientation deviceOrientation();
};

}  // namespace engine
