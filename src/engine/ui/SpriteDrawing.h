#pragma once
#include <algorithm>

#include "engine/Graphics.h"
#include "engine/Resources.h"

namespace engine {

// The colour a drawable draws with: its own, faded by the canvas groups above it.
inline Color DrawColor(Color color, const DrawContext& context) {
    return color.WithAlpha(color.a * context.alpha);
}

// Draws the part of a texture given in texture pixels (origin top-left) over a rectangle in the
// transform's local space.
inline void DrawTextureRect(DrawContext& context, const Transform& transform, const Texture& texture,
                            const Rect& source, const Rect& local, Color color) {
    if (local.width <= 0 || local.height <= 0 || source.width <= 0 || source.height <= 0) return;
    context.renderer.DrawTexture(texture, source, context.Quad(transform, local), color);
}

// The rectangle of the given width and height, as large as fits inside bounds, centred.
inline Rect FitInside(const Rect& bounds, float width, float height) {
    if (width <= 0 || height <= 0) return bounds;
    const float scale = std::min(bounds.width / width, bounds.height / height);
    const Vector2 c = bounds.center();
    return {c.x - width * scale / 2, c.y - height * scale / 2, width * scale, height * scale};
}

}  // namespace engine
