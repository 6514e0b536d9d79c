/*
 * Computes where an object lies, from its local placement up through its parents. A rectangle
 * derives its size and position from its anchors and its parent's rectangle, while a plain
 * transform uses its stored position. World values are worked out from the parent chain on each
 * call, so nothing has to be refreshed when a parent moves.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

// The product applies o first and then this one. (a, b) and (c, d) are the images of the x and y
// axes.
Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.t = Apply(o.t);
    return r;
}

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    // A zero scale on an axis has no inverse; a default Affine2 avoids the division by zero.
    if (det == 0) return {};
    Affine2 r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The translation is undone after the linear part is inverted, so it has to pass through that
    // inverse itself.
    r.t = r.ApplyLinear(t) * -1.0f;
    return r;
}

Vector2 Affine2::ScaleOf() const {
    // Lengths carry no sign: a scale of -2 reads as 2.
    return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)};
}

float Affine2::RotationDegrees() const {
    return std::atan2(b, a) * 180.0f / Mathf::PI;
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vector2 Transform::ParentSize() const {
    Transform* p = parent();
    // A parent that is no rectangle counts as having no size, so anchors add nothing and sizeDelta
    // is the whole size.
    return p && p->isRect_ ? p->rectSize() : Vector2{0, 0};
}

Vector2 Transform::ParentPivot() const {
    Transform* p = parent();
    return p && p->isRect_ ? p->layout_.pivot : Vector2{0.5f, 0.5f};
}

Vector2 Transform::AnchorOffset() const {
    Vector2 size = ParentSize();
    Vector2 pp = ParentPivot();
    // The pivot picks the reference point between the anchors. With both x anchors at 1, a parent
    // 200 wide and its pivot at 0.5, the offset is (1 - 0.5) * 200 = 100.
    Vector2 ref{Mathf::Lerp(layout_.anchorMin.x, layout_.anchorMax.x, layout_.pivot.x),
                Mathf::Lerp(layout_.anchorMin.y, layout_.anchorMax.y, layout_.pivot.y)};
    return (ref - pp).Scale(size);
}

Vector2 Transform::rectSize() const {
    Vector2 size = ParentSize();
    // With anchors 0 and 1, a parent 200 wide and a sizeDelta of -20, the width is 180.
    return (layout_.anchorMax - layout_.anchorMin).Scale(size) + layout_.sizeDelta;
}

Rect Transform::rect() const {
    Vector2 size = rectSize();
    // The origin is the pivot: 100 wide with pivot 0.5 starts at -50.
    return {-layout_.pivot.x * size.x, -layout_.pivot.y * size.y, size.x, size.y};
}

Vector3 Transform::localPosition() const {
    if (!isRect_) return position_;
    Vector2 p = AnchorOffset() + anchored_;
    return {p.x, p.y, rectZ_};
}

void Transform::SetLocalPosition(Vector3 p) {
    if (!isRect_) {
        position_ = p;
        return;
    }
    // Reverses localPosition: with an offset of 100, a local x of 150 stores 50.
    anchored_ = p.xy() - AnchorOffset();
    rectZ_ = p.z;
}

Affine2 Transform::LocalMatrix() const {
    float rad = rotation_ * Mathf::PI / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine2 m;
    m.a = cs * scale_.x;
    m.b = sn * scale_.x;
    m.c = -sn * scale_.y;
    m.d = cs * scale_.y;
    m.t = localPosition().xy();
    return m;
}

Affine2 Transform::WorldMatrix() const {
    Affine2 m = LocalMatrix();
    // Each parent multiplies from the left, so the nearest one is applied first.
    for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    Vector2 p = WorldMatrix().t;
    float z = localPosition().z;
    // Depth is a plain sum up the chain; rotation and scale do not touch it.
    for (Transform* q = parent(); q; q = q->parent()) z += q->localPosition().z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    // Only the parent's matrix is inverted, since the local position is expressed in the parent's
    // space.
    Vector2 local = p ? p->WorldMatrix().Inverse().Apply(world.xy()) : world.xy();
    float z = world.z;
    for (Transform* q = p; q; q = q->parent()) z -= q->localPosition().z;
    SetLocalPosition({local.x, local.y, z});
}

Vector3 Transform::lossyScale() const {
    Vector2 s = WorldMatrix().ScaleOf();
    return {s.x, s.y, 1};
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    return WorldMatrix().Inverse().Apply(world);
}

Vector2 Transform::TransformPoint(Vector2 local) const {
    return WorldMatrix().Apply(local);
}

void Transform::GetWorldCorners(Vector2 out[4]) const {
    Rect r = rect();
    Affine2 m = WorldMatrix();
    // Starts at the corner with the lowest x and y, then goes up in y, across in x and back down.
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

}  // namespace engine
