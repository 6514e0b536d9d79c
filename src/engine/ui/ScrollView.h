#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiProperties.h"

namespace engine {

// Scrolls a content rectangle inside a viewport (which should carry a RectMask) by dragging,
// with elastic or clamped bounds and inertia. The content is a child of the viewport, or of an
// object that moves with it.
class ScrollView : public Behaviour {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollView() { receivesPointer_ = true; }

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    // Reports the normalized position whenever the content moved.
    UiEvent<Vector2> onValueChanged;

    Transform* content();
    void SetContent(Transform* content);
    // The viewport; by default this object.
    Transform* viewport();
    void SetViewport(Transform* viewport);

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    // 0 at the left (bottom) end of the content, 1 at the right (top) end.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    bool dragging() const { return dragging_; }

    void Configure(const TemplateProperties& properties) override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

  private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    // Viewport and content rectangles in the space of the content's parent.
    void ComputeBounds(const Transform& c, Bounds& view, Bounds& contentBounds);
    // How far the content must move to be back inside its bounds after moving by delta.
    Vector2 Offset(const Transform& c, Vector2 delta);
    static Vector2 ToContentParent(const Transform& c, Vector2 world);
    void SetContentPosition(Transform& c, Vector2 position) const;
    void SetAxis(int axis, float value);
    void NotifyIfMoved(const Transform& c);

    TemplateLink<GameObject> contentLink_;
    TemplateLink<GameObject> viewportLink_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace engine
