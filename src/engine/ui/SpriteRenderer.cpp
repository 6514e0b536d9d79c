/*
 * Draws a sprite centred on its object's origin, with one size calculation serving both the bounds
 * and the drawing.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/ui/SpriteDrawing.h"
#include "engine/ui/UiProperties.h"

namespace engine {

void SpriteRenderer::Configure(const TemplateProperties& properties) {
    ConfigureDrawable(*this, properties);
    sprite = SpriteProperty(properties, "sprite", sprite);
    size = properties.GetVector2("size", size);
}

Vector2 SpriteRenderer::drawSize() const {
    // Both sides must be positive to count: a size of 5 by 0 falls back to the sprite's own size,
    // or to an empty one without a sprite.
    if (size.x > 0 && size.y > 0) return size;
    return sprite ? sprite->size() : Vector2{};
}

Rect SpriteRenderer::LocalBounds() const {
    const Vector2 s = drawSize();
    return {-s.x / 2, -s.y / 2, s.x, s.y};
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite || !sprite->texture) return;
    DrawTextureRect(context, transform(), *sprite->texture, sprite->pixels, LocalBounds(),
                    DrawColor(color, context));
}

}  // namespace engine
