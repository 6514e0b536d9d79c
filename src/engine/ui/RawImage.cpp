/*
 * Draws the part of a texture that SourceRect works out from uvRect and the rectangle's size, or a
 * plain coloured quad when there is no texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/SpriteDrawing.h"
#include "engine/ui/UiProperties.h"

namespace engine {

void RawImage::Configure(const TemplateProperties& properties) {
    ConfigureDrawable(*this, properties);
    if (const std::string path = properties.GetString("texture"); !path.empty())
        texture = Resources::LoadTexture(path);
    uvRect = RectProperty(properties, "uvRect", uvRect);
    cover = properties.GetBool("cover", cover);
}

// Reads the texture's size, so a texture must be set; Draw returns before this without one.
Rect RawImage::SourceRect(Vector2 rectSize) const {
    const float w = float(texture->width), h = float(texture->height);
    Rect uv = uvRect;
    if (cover && rectSize.x > 0 && rectSize.y > 0 && uv.width > 0 && uv.height > 0) {
        const float sourceAspect = (uv.width * w) / (uv.height * h);
        const float rectAspect = rectSize.x / rectSize.y;
        if (sourceAspect > rectAspect) {
            // Trims the sides equally: a 200 by 100 texture over a square has aspects 2 and 1, so
            // keep is 0.5 and x becomes 0.25.
            const float keep = uv.width * rectAspect / sourceAspect;
            uv.x += (uv.width - keep) / 2;
            uv.width = keep;
        } else {
            const float keep = uv.height * sourceAspect / rectAspect;
            uv.y += (uv.height - keep) / 2;
            uv.height = keep;
        }
    }
    // Flips y to a top-left origin: the bottom quarter of a texture 100 high starts at pixel 75.
    return {uv.x * w, (1 - uv.y - uv.height) * h, uv.width * w, uv.height * h};
}

void RawImage::Draw(DrawContext& context) {
    const Color c = DrawColor(color, context);
    const Rect local = LocalBounds();
    if (!texture) {
        context.renderer.FillQuad(context.Quad(transform(), local), c);
        return;
    }
    DrawTextureRect(context, transform(), *texture, SourceRect({local.width, local.height}), local, c);
}

}  // namespace engine
