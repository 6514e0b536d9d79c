#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

// A pointer gesture as handlers see it; positions and deltas are in world units.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  // movement since the previous event of this gesture
    bool dragging = false;
    GameObject* pointerPress = nullptr;  // object that received the press
    bool used = false;
};

}  // namespace engine
