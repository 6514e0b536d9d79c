#pragma once
#include "engine/Graphics.h"
#include "engine/Renderer.h"

namespace engine {

// Draws a texture, or the part of it that uvRect selects (normalized, origin bottom-left), over
// its rectangle. Without a texture it fills its rectangle with its colour.
class RawImage : public Drawable {
  public:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};
    // Crops the selected part to the rectangle's shape so that it covers the rectangle without
    // being stretched (backdrops).
    bool cover = false;

    void Configure(const TemplateProperties& properties) override;
    void Draw(DrawContext& context) override;
    // The texture pixels drawn (origin top-left) for a rectangle of the given size.
    Rect SourceRect(Vector2 rectSize) const;
};

}  // namespace engine
