#pragma once
#include "engine/Graphics.h"
#include "engine/Resources.h"

namespace engine {

// Draws a sprite on an object of the world (no rectangle): at the sprite's size, or at size when
// set, times the transform's scale, centred on the object's position.
class SpriteRenderer : public Drawable {
  public:
    SpritePtr sprite;
    Vector2 size;  // world units; zero: the sprite's own size

    Vector2 drawSize() const;
    void Configure(const TemplateProperties& properties) override;
    Rect LocalBounds() const override;
    void Draw(DrawContext& context) override;
};

}  // namespace engine
