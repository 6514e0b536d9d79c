/*
 * Turns platform pointer events into calls on the components of one target object. OnInput runs a
 * gesture as Press, then Move, then Release, with CancelGesture as the other way out; pressed_ is
 * true only in between. Press records the raycast target and the receiver, BeginDrag may pass the
 * gesture to a drag receiver, and Deliver makes the calls with the shared data_. Targets are held
 * as weak references because handlers may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Screen.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// The nearest object from the given one upwards that carries an active pointer receiver;
// a drag skips selectables, which take presses and clicks only.
GameObject* FindReceiver(GameObject* from, bool forDrag) {
    for (GameObject* object = from; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (!component->receivesPointer() || !component->isActiveAndEnabled()) continue;
            if (forDrag && dynamic_cast<Selectable*>(component.get())) continue;
            return object;
        }
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::current() {
    return Engine::Get().Service<EventSystem>();
}

void EventSystem::OnInput(const std::vector<PlatformEvent>& events) {
    using T = PlatformEvent::Type;
    // The lock takes effect here even if no event arrived in this frame.
    if (!enabled && pressed_) CancelGesture();
    for (const PlatformEvent& e : events) {
        const Vector2 world = Screen::ScreenToWorld(e.position);
        switch (e.type) {
            case T::PointerDown:
                // A second press without a release ends the first gesture, so its target still
                // gets its pointer up.
                if (pressed_) CancelGesture();
                if (enabled) Press(world);
                break;
            case T::PointerMove:
                if (pressed_)
                    Move(world);
                else
                    Raycast(world);
                break;
            case T::PointerUp:
                if (pressed_) Release(world);
                break;
            case T::Paused:
            case T::FocusLost:
            case T::CloseRequested:
                CancelGesture();
                break;
            default:
                break;
        }
    }
}

GameObject* EventSystem::Raycast(Vector2 world) {
    const SceneRenderer::DrawnItem* item = Engine::Get().sceneRenderer().Raycast(world);
    GameObject* hit = item ? &item->drawable->gameObject() : nullptr;
    overUI_ = hit && hit->GetComponentInParent<Canvas>();
    return hit;
}

void EventSystem::Deliver(const WeakRef<GameObject>& target, Hook hook, bool interactableOnly) {
    // Indexing, not iterating: a handler may add components to the object, or destroy it.
    for (size_t i = 0;; ++i) {
        // Read again on each pass, since the previous handler may have destroyed the object.
        GameObject* object = target.get();
        if (!object || i >= object->components().size()) return;
        Behaviour* b = object->components()[i].get();
        if (!b->receivesPointer() || !b->isActiveAndEnabled()) continue;
        // Press and click skip a selectable that is not interactable. Pointer up is delivered
        // without this test, so one disabled during the press is still released.
        if (auto* s = dynamic_cast<Selectable*>(b); interactableOnly && s && !s->IsInteractable()) continue;
        (b->*hook)(data_);
    }
}

void EventSystem::Press(Vector2 world) {
    GameObject* hit = Raycast(world);
    GameObject* target = FindReceiver(hit, false);
    // With no receiver no gesture starts, and the moves and release that follow are treated as
    // unpressed.
    if (!target) return;
    pressed_ = true;
    // The raycast target is kept besides the receiver because BeginDrag searches upwards from it
    // again with the drag rule.
    hit_ = hit;
    press_ = target;
    drag_.reset();
    // Fresh data also drops the dragging flag, which Release and CancelGesture leave set.
    data_ = {};
    data_.position = data_.pressPosition = world;
    data_.pointerPress = target;
    Deliver(press_, &Behaviour::OnPointerDown, true);
}

void EventSystem::BeginDrag() {
    data_.dragging = true;
    drag_ = FindReceiver(hit_.get(), true);
    // If the same object takes both press and drag it stays pressed until the release. With no
    // drag receiver the press is still released and the drag reaches nobody.
    if (press_ && press_.get() != drag_.get()) {
        // The press is handed over to the drag: the pressed object is released without a click.
        Deliver(press_, &Behaviour::OnPointerUp, false);
        press_.reset();
        data_.pointerPress = nullptr;
    }
    data_.delta = data_.position - data_.pressPosition;
    Deliver(drag_, &Behaviour::OnBeginDrag, false);
    // Starting from the press point gives the first OnDrag the whole distance so far. After a
    // press at x = 0 and a move to 10, OnBeginDrag and the first OnDrag both get 10; a move on to
    // 13 then gives 3.
    lastDragPosition_ = data_.pressPosition;
}

void EventSystem::Move(Vector2 world) {
    Raycast(world);
    data_.position = world;
    if (!data_.dragging) {
        // A distance of exactly kDragThreshold is not yet a drag.
        if ((world - data_.pressPosition).Length() <= kDragThreshold) return;
        BeginDrag();
    }
    data_.delta = world - lastDragPosition_;
    lastDragPosition_ = world;
    Deliver(drag_, &Behaviour::OnDrag, false);
}

void EventSystem::Release(Vector2 world) {
    // A release away from the last move counts as a move to the release point first.
    if (world != data_.position) Move(world);
    GameObject* over = FindReceiver(Raycast(world), false);
    data_.position = world;
    data_.delta = {};
    // Cleared before the handlers run, so a CancelGesture called from one of them returns at once
    // and sends no second pointer up.
    pressed_ = false;
    // Decided before OnPointerUp is delivered, so what that handler changes under the pointer does
    // not affect the click.
    const bool click = !data_.dragging && press_ && press_.get() == over;
    Deliver(press_, &Behaviour::OnPointerUp, false);
    if (click) Deliver(press_, &Behaviour::OnPointerClick, true);
    if (data_.dragging) Deliver(drag_, &Behaviour::OnEndDrag, false);
    press_.reset();
    drag_.reset();
    hit_.reset();
}

GameObject* EventSystem::PressTargetAt(Vector2 world) const {
    // Asks the renderer directly instead of calling Raycast, which would change overUI_.
    const SceneRenderer::DrawnItem* item = Engine::Get().sceneRenderer().Raycast(world);
    return FindReceiver(item ? &item->drawable->gameObject() : nullptr, false);
}

void EventSystem::Click(GameObject& target) {
    if (pressed_ || !enabled) return;
    data_ = {};
    data_.position = data_.pressPosition = target.transform().position().xy();
    data_.pointerPress = &target;
    // A handler may destroy the target between the three calls; the weak reference then makes the
    // remaining ones do nothing.
    const WeakRef<GameObject> clicked(&target);
    Deliver(clicked, &Behaviour::OnPointerDown, true);
    Deliver(clicked, &Behaviour::OnPointerUp, false);
    Deliver(clicked, &Behaviour::OnPointerClick, true);
}

void EventSystem::CancelGesture() {
    if (!pressed_) return;
    // Cleared first, so that a handler calling back into this method does not repeat the
    // deliveries.
    pressed_ = false;
    data_.delta = {};
    Deliver(press_, &Behaviour::OnPointerUp, false);
    if (data_.dragging) Deliver(drag_, &Behaviour::OnEndDrag, false);
    press_.reset();
    drag_.reset();
    hit_.reset();
}

}  // namespace engine
