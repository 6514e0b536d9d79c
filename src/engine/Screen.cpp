/*
 * Converts between pixels and world units and controls the window's orientation. The window size
 * is read anew on each call, so results follow a resize at once. The requested orientation is held
 * in a service of the engine, and a fixed request may swap the window's sides.
 */
#include "engine/Screen.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
struct OrientationRequest : EngineService {
    ScreenOrientation requested = ScreenOrientation::AutoRotation;
};
ScreenOrientation& Requested() {
    return Engine::Get().Service<OrientationRequest>().requested;
}

Vector2Int Size() {
    return Engine::Get().platform().WindowSize();
}
// A square window counts as portrait.
bool IsLandscape(Vector2Int s) {
    return s.x > s.y;
}
}  // namespace

int Screen::width() {
    return Size().x;
}
int Screen::height() {
    return Size().y;
}

float Screen::pixelsPerUnit() {
    Vector2Int s = Size();
    // At least 1, so an empty window does not yield a zero scale that sizeUnits and ScreenToWorld
    // would divide by.
    int shortSide = std::max(1, std::min(s.x, s.y));
    return float(shortSide) / kReferenceShortSide;
}

Vector2 Screen::sizeUnits() {
    Vector2Int s = Size();
    float ppu = pixelsPerUnit();
    return {float(s.x) / ppu, float(s.y) / ppu};
}

Vector2 Screen::WorldToScreen(Vector2 world) {
    Vector2Int s = Size();
    float ppu = pixelsPerUnit();
    // In a 1080 x 1920 window the scale is 1.5, so world (100, 200) lands on pixel (540 + 150, 960
    // - 300) = (690, 660).
    return {float(s.x) / 2 + world.x * ppu, float(s.y) / 2 - world.y * ppu};
}

Vector2 Screen::ScreenToWorld(Vector2 pixels) {
    Vector2Int s = Size();
    float ppu = pixelsPerUnit();
    return {(pixels.x - float(s.x) / 2) / ppu, (float(s.y) / 2 - pixels.y) / ppu};
}

ScreenOrientation Screen::orientation() {
    ScreenOrientation requested = Requested();
    if (requested != ScreenOrientation::AutoRotation) return requested;
    return IsLandscape(Size()) ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

ScreenOrientation Screen::requestedOrientation() {
    return Requested();
}

void Screen::SetOrientation(ScreenOrientation o) {
    Requested() = o;
    if (o == ScreenOrientation::AutoRotation) return;
    Vector2Int s = Size();
    // Turns only on a mismatch: Portrait in a 1920 x 1080 window makes it 1080 x 1920, while a
    // second request changes nothing.
    if (IsLandscape(s) != (o == ScreenOrientation::LandscapeLeft)) Rotate();
}

void Screen::Rotate() {
    Vector2Int s = Size();
    Engine::Get().platform().SetWindowSize({s.y, s.x});
}

}  // namespace engine
