#pragma once
#include <cstddef>

#include "engine/Behaviour.h"
#include "engine/Renderer.h"
#include "engine/ui/UiProperties.h"

namespace engine {

// Lays out the active children of its rectangle, in sibling order, from the upper-left corner;
// childAlignment places the block of children inside the padded rectangle. The layout is redone
// in LateUpdate when the children, their order or the rectangle's size changed, or at once by
// Reposition. With fitWidth / fitHeight the rectangle grows or shrinks to fit its children
// (a scroll view's content).
class LayoutGroup : public Behaviour {
  public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitWidth = false;
    bool fitHeight = false;

    void Reposition();
    // Forces the next LateUpdate to lay out again (after a change of the layout's settings).
    void SetDirty() { signature_ = 0; }

    void Configure(const TemplateProperties& properties) override;
    void LateUpdate() override;

  protected:
    // Places the active children inside the given size; returns the size the children need,
    // padding included.
    virtual Vector2 Arrange(Vector2 size) = 0;
    // Anchors the child at the upper-left corner, its upper-left corner at offset (x right,
    // y down from the rectangle's upper-left corner, in the rectangle's space).
    static void Place(Transform& child, Vector2 offset, Vector2 size);
    // Where the block of children of the given size starts, from the upper-left corner.
    Vector2 BlockOffset(Vector2 size, Vector2 needed) const;
    int ActiveChildCount() const;

  private:
    std::size_t Signature() const;
    std::size_t signature_ = 0;
};

// Lays children out in cells of one size, row by row from the upper left.
class GridLayout : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Configure(const TemplateProperties& properties) override;

  protected:
    Vector2 Arrange(Vector2 size) override;
};

// Stacks children, each at its own size, along one axis.
class LinearLayout : public LayoutGroup {
  public:
    float spacing = 0;

    void Configure(const TemplateProperties& properties) override;

  protected:
    explicit LinearLayout(int axis) : axis_(axis) {}
    Vector2 Arrange(Vector2 size) override;

  private:
    int axis_;  // 0: left to right, 1: top to bottom
};

class HorizontalLayout : public LinearLayout {
  public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
  public:
    VerticalLayout() : LinearLayout(1) {}
};

}  // namespace engine
