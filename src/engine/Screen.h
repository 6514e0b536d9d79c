#pragma once
#include "engine/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, LandscapeLeft, AutoRotation };

// The screen and the mapping between world units and pixels. World units are canvas units: the
// shorter side of the screen is 720 units, the origin is the screen's centre, y points up.
class Screen {
  public:
    static constexpr float kReferenceShortSide = 720;

    static int width();
    static int height();
    static float pixelsPerUnit();
    // Size of the screen in world units: 720 x (720 * long / short) in portrait, mirrored in landscape.
    static Vector2 sizeUnits();
    static Vector2 WorldToScreen(Vector2 world);
    static Vector2 ScreenToWorld(Vector2 pixels);

    // The orientation in force: the requested one, or the window's shape under auto-rotation.
    static ScreenOrientation orientation();
    // A fixed orientation turns the window to that shape; auto-rotation follows the window.
    static void SetOrientation(ScreenOrientation orientation);
    static ScreenOrientation requestedOrientation();
    // Turns the window between its portrait and landscape shape (the desktop's device rotation).
    static void Rotate();
};

}  // namespace engine
