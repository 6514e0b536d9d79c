/*
 * Moves a content rectangle behind a viewport by changing its anchored position. Drag events place
 * the content relative to where the drag began, while LateUpdate takes over after release with the
 * spring, the coasting or the clamping. Both sides share velocity_, which is measured during a
 * drag and used up afterwards. Bounds are measured afresh in the space of the content's parent,
 * the space in which pointer movement is added to the position. LateUpdate ends by comparing
 * positions with the previous frame, so listeners also hear of moves made through the setters.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

namespace {

constexpr std::array<const char*, 3> kMovementNames{"Unrestricted", "Elastic", "Clamped"};
// Distances up to this count as zero, so rounding in the transform conversions does not keep the
// spring running or make fitting content look scrollable.
constexpr float kOffsetTolerance = 0.001f;

// Axis 0 is x and any other value is y; the reference lets the per-axis loops write through it.
float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far the content follows a pull of overStretch beyond its bounds: less and less.
float RubberDelta(float overStretch, float viewSize) {
    // The result stays below viewSize however far the pull goes: with a view of 100, a pull of 100
    // gives (1 - 1 / 1.55) * 100, about 35.5. The sign of the pull is put back at the end.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from current toward target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from the side it started on; stopping there
    // prevents a swing to the other side.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

void ScrollView::Configure(const TemplateProperties& properties) {
    horizontal = properties.GetBool("horizontal", horizontal);
    vertical = properties.GetBool("vertical", vertical);
    movementType = EnumProperty(properties, "movementType", kMovementNames, movementType);
    elasticity = properties.GetFloat("elasticity", elasticity);
    inertia = properties.GetBool("inertia", inertia);
    decelerationRate = properties.GetFloat("decelerationRate", decelerationRate);
    if (properties.Has("content")) contentLink_.SetPath(properties.GetString("content"));
    if (properties.Has("viewport")) viewportLink_.SetPath(properties.GetString("viewport"));
}

Transform* ScrollView::content() {
    GameObject* object = contentLink_.Get(gameObject());
    return object ? &object->transform() : nullptr;
}

void ScrollView::SetContent(Transform* target) {
    contentLink_.Set(target ? &target->gameObject() : nullptr);
    // Forgets the old content's position, so that the jump to the new one is neither reported as a
    // move nor measured as speed.
    hasPrevious_ = false;
}

Transform* ScrollView::viewport() {
    GameObject* object = viewportLink_.Get(gameObject());
    return object ? &object->transform() : &transform();
}

void ScrollView::SetViewport(Transform* target) {
    viewportLink_.Set(target ? &target->gameObject() : nullptr);
}

Vector2 ScrollView::ToContentParent(const Transform& c, Vector2 world) {
    const Transform* parent = c.parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void ScrollView::ComputeBounds(const Transform& c, Bounds& view, Bounds& contentBounds) {
    auto toBounds = [&](const Transform& t) {
        Vector2 corners[4];
        t.GetWorldCorners(corners);
        // Corners 0 and 2 are opposite each other; taking the min and max keeps the rectangle
        // ordered when a negative scale mirrors it.
        const Vector2 a = ToContentParent(c, corners[0]), b = ToContentParent(c, corners[2]);
        return Bounds{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    view = toBounds(*viewport());
    contentBounds = toBounds(c);
    // A content smaller than the view counts as view-sized, grown away from its pivot.
    const Vector2 excess = view.size() - contentBounds.size();
    // With a view of 0 to 100 and content of 0 to 60, the excess is 40: pivot 0 gives 0 to 100,
    // pivot 1 gives -40 to 60. Offset then pulls such content to the edge its pivot favours.
    for (int axis = 0; axis < 2; ++axis) {
        if (Axis(excess, axis) <= 0) continue;
        const float pivot = Axis(c.pivot(), axis);
        Axis(contentBounds.min, axis) -= Axis(excess, axis) * pivot;
        Axis(contentBounds.max, axis) += Axis(excess, axis) * (1 - pivot);
    }
}

Vector2 ScrollView::Offset(const Transform& c, Vector2 delta) {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view, bounds;
    ComputeBounds(c, view, bounds);
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        // The bounds are those of the content where it is now, so delta must be relative to its
        // current position. With a view of 0 to 100 and content of 0 to 300, a delta of 20 opens a
        // gap at the low end and gives -20; a delta of -250 puts the high end at 50 and gives 50.
        const float toMin = Axis(view.min, axis) - (Axis(bounds.min, axis) + Axis(delta, axis));
        const float toMax = Axis(view.max, axis) - (Axis(bounds.max, axis) + Axis(delta, axis));
        if (toMin < -kOffsetTolerance)
            Axis(offset, axis) = toMin;
        else if (toMax > kOffsetTolerance)
            Axis(offset, axis) = toMax;
    }
    return offset;
}

void ScrollView::SetContentPosition(Transform& c, Vector2 position) const {
    // An axis that may not scroll keeps its present value, whatever the caller worked out for it.
    const Vector2 current = c.anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    c.SetAnchoredPosition(position);
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    Transform* c = content();
    if (!c) return;
    velocity_ = {};
    dragging_ = true;
    // From the press, so that the content follows the pointer exactly.
    pointerStart_ = ToContentParent(*c, data.pressPosition);
    contentStart_ = c->anchoredPosition();
}

void ScrollView::OnDrag(PointerEventData& data) {
    Transform* c = content();
    if (!dragging_ || !c) return;
    // Worked out from the start of the drag instead of added up per event, so movement lost to
    // clamping or rubber does not build up, and the content meets the pointer again on the way
    // back.
    Vector2 position = contentStart_ + (ToContentParent(*c, data.position) - pointerStart_);
    const Vector2 offset = Offset(*c, position - c->anchoredPosition());
    // This alone puts the content at its edge, which is all that clamped movement needs. Elastic
    // movement then gives back part of the overshoot: 100 too far in a view of 100 ends about 35.5
    // past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view, bounds;
        ComputeBounds(*c, view, bounds);
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(offset, axis) != 0)
                Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(view.size(), axis));
    }
    SetContentPosition(*c, position);
}

void ScrollView::OnEndDrag(PointerEventData&) {
    // Leaves velocity_ as measured, for LateUpdate to coast or spring on with.
    dragging_ = false;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

// Moves released content first, then measures the speed of a drag, and notifies last, because
// NotifyIfMoved overwrites the previous position that the measurement needs.
void ScrollView::LateUpdate() {
    Transform* c = content();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = Offset(*c, {});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity_, axis);
            float& at = Axis(position, axis);
            // Out of bounds the spring rules this axis even without inertia. It starts from the
            // coasting speed, so content that runs past its edge slows down and returns smoothly.
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                at = SmoothDamp(at, at + Axis(offset, axis), speed, elasticity, dt);
            } else if (inertia) {
                // Raising the rate to the power of dt makes the slowing independent of the frame
                // rate: at 0.135, a speed of 1000 is 135 after one second, however many frames
                // that took. Below 1 unit per second it stops.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < 1) speed = 0;
                at += speed * dt;
            } else {
                speed = 0;
            }
        }
        // Measured again for the new position, since the offset above was taken before this
        // frame's movement.
        if (movementType == MovementType::Clamped) position += Offset(*c, position - c->anchoredPosition());
        SetContentPosition(*c, position);
    }
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        const Vector2 measured = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends towards the newest measurement, so one uneven frame does not decide the throw: a
        // frame of 0.02 s moves the speed a fifth of the way, and one of 0.1 s or more replaces
        // it.
        const float t = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (measured - velocity_) * t;
    }
    NotifyIfMoved(*c);
}

void ScrollView::NotifyIfMoved(const Transform& c) {
    const Vector2 position = c.anchoredPosition();
    const bool moved = hasPrevious_ && position != previousPosition_;
    // Stored before the listeners run, so a move made by a listener shows up as a change at the
    // next call.
    previousPosition_ = position;
    hasPrevious_ = true;
    if (moved) onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollView::normalizedPosition() {
    Transform* c = content();
    if (!c) return {};
    Bounds view, bounds;
    ComputeBounds(*c, view, bounds);
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 0 to 100 and content of -50 to 250, hidden is 200 and shown is 50, giving
        // 0.25. The result is not clamped, so stretched content can report values below 0 or above
        // 1.
        const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
        const float shown = Axis(view.min, axis) - Axis(bounds.min, axis);
        Axis(out, axis) =
            hidden > kOffsetTolerance ? shown / hidden : (shown > kOffsetTolerance ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollView::SetAxis(int axis, float value) {
    Transform* c = content();
    if (!c) return;
    Bounds view, bounds;
    ComputeBounds(*c, view, bounds);
    const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    Vector2 position = c->anchoredPosition();
    // The inverse of normalizedPosition: for a view of 0 to 100 and content of 0 to 300, a value
    // of 0.25 moves the content by -50. It sets the position directly, so it also works on an axis
    // closed to dragging, and it leaves velocity_ alone.
    Axis(position, axis) += Axis(view.min, axis) - value * hidden - Axis(bounds.min, axis);
    c->SetAnchoredPosition(position);
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    SetAxis(0, value);
}
void ScrollView::SetVerticalNormalizedPosition(float value) {
    SetAxis(1, value);
}

}  // namespace engine
