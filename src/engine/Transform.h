#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

// Layout of a UI element inside its parent's rectangle (anchors, pivot, size).
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
};

// 2-D affine map: world = linear * local + translation.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // column-major: x' = a x + c y, y' = b x + d y
    Vector2 t;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
    Vector2 ApplyLinear(Vector2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 Inverse() const;
    Vector2 ScaleOf() const;
    float RotationDegrees() const;
};

// Position, scale and rotation of an object relative to its parent, y up, in world units.
// A UI element additionally has a rectangle laid out against its parent's rectangle; its local
// position is then derived from the anchors.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;  // world
    void SetPosition(Vector3 world);
    Vector3 localScale() const { return scale_; }
    void SetLocalScale(Vector3 s) { scale_ = s; }
    Vector3 lossyScale() const;
    float localRotation() const { return rotation_; }  // degrees about z
    void SetLocalRotation(float degrees) { rotation_ = degrees; }

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    Vector2 TransformPoint(Vector2 local) const;

    // UI rectangle.
    bool isRect() const { return isRect_; }
    void MakeRect() { isRect_ = true; }
    RectLayout& layout() { return layout_; }
    const RectLayout& layout() const { return layout_; }
    Vector2 anchoredPosition() const { return anchored_; }
    void SetAnchoredPosition(Vector2 p) { anchored_ = p; }
    Vector2 sizeDelta() const { return layout_.sizeDelta; }
    void SetSizeDelta(Vector2 s) { layout_.sizeDelta = s; }
    Vector2 pivot() const { return layout_.pivot; }
    void SetAnchors(Vector2 min, Vector2 max) {
        layout_.anchorMin = min;
        layout_.anchorMax = max;
    }
    // Size of the rectangle (from anchors and size delta).
    Vector2 rectSize() const;
    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Lower-left, upper-left, upper-right, lower-right corners in world space.
    void GetWorldCorners(Vector2 out[4]) const;

  private:
    Vector2 ParentSize() const;
    Vector2 ParentPivot() const;
    Vector2 AnchorOffset() const;  // local position of the anchor reference point

    GameObject& owner_;
    Vector3 position_;  // local position of a plain transform
    Vector3 scale_ = Vector3::one();
    float rotation_ = 0;
    bool isRect_ = false;
    RectLayout layout_;
    Vector2 anchored_;
    float rectZ_ = 0;
};

}  // namespace engine
