/*
 * Translates between the game's own orientation values, screen values and device values, and
 * passes orientation requests to the engine. The layout decisions rest on one test, whether a
 * screen value is one of the two landscape ones. Nothing is stored here, so each query reads the
 * engine's present state.
 */
#include "flow/Orientation.h"

#include "engine/Input.h"
#include "engine/Screen.h"

namespace {
// Everything else counts as portrait, 0 included.
bool IsLandscape(int so) {
    return so == Orientation::ScreenLandscapeLeft || so == Orientation::ScreenLandscapeRight;
}
}  // namespace

std::string Orientation::ToString(int o) {
    switch (o) {
        case portrait:
            return "portrait";
        case landscape:
            return "landscape";
        case automatic:
            return "auto";
        default:
            return "null";
    }
}

int Orientation::CurrentOrientation() {
    return ScreentOrientationToMyOrientation(CurrentScreenOrientation());
}

int Orientation::ScreentOrientationToMyOrientation(int so) {
    return IsLandscape(so) ? landscape : portrait;
}

// Both arguments are screen values: 3 and 4 match, 1 and 3 do not. The game's own landscape is 1
// and would be read as portrait.
bool Orientation::IsSameLayout(int a, int b) {
    return IsLandscape(a) == IsLandscape(b);
}

// Values 1 to 4 mean the same on both sides; unknown, face up and face down become 0.
int Orientation::DeviceOrientationToScreenOrientation(int d) {
    return d >= 1 && d <= 4 ? d : 0;
}

// A desktop screen knows one portrait and one landscape orientation; the upside-down and
// right-hand variants are shown as those.
int Orientation::CurrentScreenOrientation() {
    return engine::Screen::orientation() == engine::ScreenOrientation::LandscapeLeft ? ScreenLandscapeLeft
                                                                                     : ScreenPortrait;
}

void Orientation::SetScreenOrientation(int so) {
    engine::Screen::SetOrientation(IsLandscape(so) ? engine::ScreenOrientation::LandscapeLeft
                                                   : engine::ScreenOrientation::Portrait);
}

void Orientation::FollowDevice() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
}

// Gives only 1, 3 or 0; the upside-down and right-hand positions fall under 0.
int Orientation::CurrentDeviceOrientation() {
    switch (engine::Input::deviceOrientation()) {
        case engine::DeviceOrientation::Portrait:
            return ScreenPortrait;
        case engine::DeviceOrientation::LandscapeLeft:
            return ScreenLandscapeLeft;
        default:
            return 0;
    }
}
