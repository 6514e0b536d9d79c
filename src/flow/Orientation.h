#pragma once
#include <string>

// The game's orientation (also the type of the setting `orientation`) and the conversions from the
// platform's values. Screen and device orientations: 1 portrait, 2 portrait upside down,
// 3 landscape left, 4 landscape right; a device also reports 0 unknown, 5 face up, 6 face down.
class Orientation {
  public:
    static constexpr int portrait = 0;
    static constexpr int landscape = 1;
    static constexpr int automatic = 2;  // "auto"

    static constexpr int ScreenPortrait = 1;
    static constexpr int ScreenPortraitUpsideDown = 2;
    static constexpr int ScreenLandscapeLeft = 3;
    static constexpr int ScreenLandscapeRight = 4;

    static std::string ToString(int o);
    // 1 when the screen is landscape, else 0.
    static int CurrentOrientation();
    static int ScreentOrientationToMyOrientation(int so);
    static bool IsSameLayout(int a, int b);
    static int DeviceOrientationToScreenOrientation(int d);

    // The platform's screen: its orientation as a screen value, and a request for one.
    static int CurrentScreenOrientation();
    static void SetScreenOrientation(int so);
    // The screen takes whatever shape the device has.
    static void FollowDevice();
    // The device's orientation as a device value.
    static int CurrentDeviceOrientation();
};
