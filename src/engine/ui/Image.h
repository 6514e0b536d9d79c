#pragma once
#include "engine/Graphics.h"
#include "engine/Resources.h"

namespace engine {

// Draws a sprite over its rectangle: stretched, nine-sliced by the sprite's border, or filled
// in part. Without a sprite it fills its rectangle with its colour.
class Image : public Drawable {
  public:
    enum class Type { Simple, Sliced, Filled };
    // Radial360 is drawn as Vertical: a texture cannot be cut into a pie with quads.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 fills from the left (or the bottom), 1 from the right (or the top).
    int fillOrigin = 0;
    float fillAmount = 1;
    // Simple and filled images keep the sprite's shape inside the rectangle.
    bool preserveAspect = false;

    // The rectangle takes the sprite's size.
    void SetNativeSize();

    void Configure(const TemplateProperties& properties) override;
    void Draw(DrawContext& context) override;

  private:
    void DrawSliced(DrawContext& context, const Rect& local, Color tint);
    void DrawFilled(DrawContext& context, Rect local, Color tint);
    Rect AspectRect(const Rect& local) const;
};

}  // namespace engine
