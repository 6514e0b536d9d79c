#pragma once
#include <vector>

#include "engine/EngineService.h"
#include "engine/PointerEventData.h"
#include "engine/WeakRef.h"

namespace engine {

class Behaviour;
class GameObject;

// Routes the pointer to components. A press goes to the nearest object, from the topmost raycast
// target upwards, that carries a pointer receiver. Moving further than kDragThreshold from the
// press begins a drag, which goes to the nearest such object that is not a selectable (so a drag
// that begins on a button in a scroll view scrolls it). A release over the pressed object,
// without a drag, is a click.
class EventSystem : public EngineService {
  public:
    static constexpr float kDragThreshold = 8;  // world units

    // The engine's event system, made on first use.
    static EventSystem& current();

    // A global input lock: while false, presses are ignored and a gesture in progress is cancelled.
    bool enabled = true;

    // Whether the last raycast (at the latest pointer event) hit something under a canvas.
    bool IsPointerOverUI() const { return overUI_; }
    bool pointerPressed() const { return pressed_; }
    // Ends a gesture in progress: pointer up and end of drag, no click.
    void CancelGesture();
    // The object a press at the world point would go to, or nullptr.
    GameObject* PressTargetAt(Vector2 world) const;
    // A press, a release and a click on the target, as a tap on it gives (the keyboard's press);
    // nothing while a gesture is in progress or input is locked.
    void Click(GameObject& target);

    void OnInput(const std::vector<PlatformEvent>& events) override;

  private:
    using Hook = void (Behaviour::*)(PointerEventData&);
    GameObject* Raycast(Vector2 world);
    void Press(Vector2 world);
    void Move(Vector2 world);
    void Release(Vector2 world);
    void BeginDrag();
    void Deliver(const WeakRef<GameObject>& target, Hook hook, bool interactableOnly);

    bool overUI_ = false;
    bool pressed_ = false;
    WeakRef<GameObject> hit_;    // the raycast target under the press
    WeakRef<GameObject> press_;  // receives down, up and click
    WeakRef<GameObject> drag_;   // receives the drag
    Vector2 lastDragPosition_;
    PointerEventData data_;
};

}  // namespace engine
