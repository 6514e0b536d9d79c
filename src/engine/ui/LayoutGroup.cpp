/*
 * Places child rectangles in a grid or a line and, when asked, resizes the parent to them.
 * LateUpdate compares a hash of the current state with the stored one and calls Reposition when
 * they differ. Reposition runs the subclass's Arrange, which works out the space needed, takes the
 * start from BlockOffset and hands each child to Place. Offsets count downward from the upper-left
 * corner until Place turns them into anchored positions with y up. Inactive children and those
 * about to be destroyed take no space.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <functional>

#include "engine/GameObject.h"

namespace engine {

namespace {

constexpr std::array<const char*, 3> kConstraintNames{"Flexible", "FixedColumnCount", "FixedRowCount"};

// Fractions of the free space left of and above the block: 0, 0.5 or 1.
Vector2 AlignmentFactors(TextAnchor anchor) {
    // Relies on the anchors being numbered row by row, three to a row: index 5 is column 2, row 1,
    // which gives 1 and 0.5.
    const int index = int(anchor);
    return {float(index % 3) / 2, float(index / 3) / 2};
}

template <class F>
void ForEachActiveChild(const GameObject& parent, F f) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (GameObject* child = parent.GetChild(i); child->activeSelf() && !child->pendingDestroy())
            f(*child);
}

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void LayoutGroup::Configure(const TemplateProperties& properties) {
    padding = PaddingProperty(properties, "padding", padding);
    childAlignment = TextAnchorProperty(properties, "childAlignment", childAlignment);
    fitWidth = properties.GetBool("fitWidth", fitWidth);
    fitHeight = properties.GetBool("fitHeight", fitHeight);
}

std::size_t LayoutGroup::Signature() const {
    const Vector2 size = transform().rectSize();
    std::size_t h = std::hash<float>{}(size.x) * 31 + std::hash<float>{}(size.y);
    // Multiplying before each xor makes the order count, so swapped siblings change the hash. A
    // child's own size is not part of it: after resizing a child, call SetDirty or Reposition.
    ForEachActiveChild(gameObject(),
                       [&](GameObject& child) { h = h * 1000003u ^ std::hash<const void*>{}(&child); });
    return h | 1;  // never 0, which marks a layout to redo
}

void LayoutGroup::LateUpdate() {
    if (Signature() != signature_) Reposition();
}

void LayoutGroup::Reposition() {
    Transform& t = transform();
    t.MakeRect();
    const Vector2 needed = Arrange(t.rectSize());
    if (fitWidth || fitHeight) {
        const Vector2 size = t.rectSize();
        Vector2 delta = t.sizeDelta();
        // Adds the difference instead of setting the size, because with stretched anchors the size
        // delta is not the size: 300 needed in a width of 250 adds 50.
        if (fitWidth) delta.x += needed.x - size.x;
        if (fitHeight) delta.y += needed.y - size.y;
        t.SetSizeDelta(delta);
        Arrange(t.rectSize());  // the alignment depends on the new size
    }
    // Taken last, since the hash includes the size just set; an earlier one would cause another
    // layout in the next LateUpdate.
    signature_ = Signature();
}

void LayoutGroup::Place(Transform& child, Vector2 offset, Vector2 size) {
    child.MakeRect();
    // With both anchors on one point the size delta is the size itself.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // The position is that of the pivot: size 100 by 40, pivot (0.5, 0.5) and offset (10, 20) give
    // (60, -40).
    child.SetAnchoredPosition({offset.x + size.x * pivot.x, -(offset.y + size.y * (1 - pivot.y))});
}

Vector2 LayoutGroup::BlockOffset(Vector2 size, Vector2 needed) const {
    // The needed size already includes the padding. Free space stops at 0, so a block too large
    // starts at the padding and runs over the far side. Size 500, needed 300, factor 0.5 and left
    // padding 10 start at 110.
    const Vector2 free{std::max(0.0f, size.x - needed.x), std::max(0.0f, size.y - needed.y)};
    const Vector2 f = AlignmentFactors(childAlignment);
    return {padding.left + free.x * f.x, padding.top + free.y * f.y};
}

int LayoutGroup::ActiveChildCount() const {
    int n = 0;
    ForEachActiveChild(gameObject(), [&](GameObject&) { ++n; });
    return n;
}

void GridLayout::Configure(const TemplateProperties& properties) {
    LayoutGroup::Configure(properties);
    cellSize = properties.GetVector2("cellSize", cellSize);
    spacing = properties.GetVector2("spacing", spacing);
    constraint = EnumProperty(properties, "constraint", kConstraintNames, constraint);
    constraintCount = properties.GetInt("constraintCount", constraintCount);
}

Vector2 GridLayout::Arrange(Vector2 size) {
    const int n = ActiveChildCount();
    // At least 1, as it is a divisor below.
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
        case Constraint::Flexible: {
            const float inner = size.x - padding.left - padding.right;
            // Columns have one gap fewer than cells, so one spacing is added before dividing:
            // inner width 320, cells of 100 and spacing 10 give 330 / 110 = 3.
            columns = std::max(1, int((inner + spacing.x) / (cellSize.x + spacing.x)));
            break;
        }
        case Constraint::FixedColumnCount:
            columns = fixed;
            break;
        case Constraint::FixedRowCount:
            // Rounds up, so 7 children in 3 rows take 3 columns.
            columns = std::max(1, (n + fixed - 1) / fixed);
            break;
    }
    // Only filled columns count towards the width, so 2 children in a grid of 5 columns are
    // aligned as a block of 2.
    const int usedColumns = std::max(1, std::min(columns, n));
    const int rows = std::max(1, (n + columns - 1) / columns);
    const Vector2 needed{
        padding.left + padding.right + float(usedColumns) * cellSize.x + float(usedColumns - 1) * spacing.x,
        padding.top + padding.bottom + float(rows) * cellSize.y + float(rows - 1) * spacing.y};
    const Vector2 start = BlockOffset(size, needed);
    int i = 0;
    ForEachActiveChild(gameObject(), [&](GameObject& child) {
        const int col = i % columns, row = i / columns;
        Place(child.transform(),
              {start.x + float(col) * (cellSize.x + spacing.x),
               start.y + float(row) * (cellSize.y + spacing.y)},
              cellSize);
        ++i;
    });
    // The size above counts at least one cell, so an empty grid returns its padding alone.
    return n == 0 ? Vector2{padding.left + padding.right, padding.top + padding.bottom} : needed;
}

void LinearLayout::Configure(const TemplateProperties& properties) {
    LayoutGroup::Configure(properties);
    spacing = properties.GetFloat("spacing", spacing);
}

Vector2 LinearLayout::Arrange(Vector2 size) {
    // The block: children end to end along the axis, as wide as the widest across it.
    Vector2 block;
    int n = 0;
    ForEachActiveChild(gameObject(), [&](GameObject& child) {
        Vector2 s = child.transform().rectSize();
        Axis(block, axis_) += Axis(s, axis_);
        Axis(block, 1 - axis_) = std::max(Axis(block, 1 - axis_), Axis(s, 1 - axis_));
        ++n;
    });
    if (n > 1) Axis(block, axis_) += spacing * float(n - 1);
    const Vector2 needed = block + Vector2{padding.left + padding.right, padding.top + padding.bottom};
    const Vector2 start = BlockOffset(size, needed);
    Vector2 f = AlignmentFactors(childAlignment);
    float along = 0;
    ForEachActiveChild(gameObject(), [&](GameObject& child) {
        // Read before Place changes the anchors and handed back to it, so the child keeps its
        // size.
        Vector2 s = child.transform().rectSize();
        Vector2 offset = start;
        Axis(offset, axis_) += along;
        // Aligns each child within the block's breadth: a child of 60 in a block of 100 with
        // factor 0.5 moves by 20.
        Axis(offset, 1 - axis_) += (Axis(block, 1 - axis_) - Axis(s, 1 - axis_)) * Axis(f, 1 - axis_);
        Place(child.transform(), offset, s);
        along += Axis(s, axis_) + spacing;
    });
    return needed;
}

}  // namespace engine
