/*
 * Draws a rectangle as a plain quad, a whole sprite, a nine-part sliced sprite or a partly filled
 * one. Draw takes the tint and local bounds and chooses the path; DrawSliced and DrawFilled cut
 * the target and the texture source in step and pass the pieces on. Local y grows upwards while
 * texture y grows downwards, so both flip the vertical part.
 */
#include "engine/ui/Image.h"

#include "engine/GameObject.h"
#include "engine/ui/SpriteDrawing.h"
#include "engine/ui/UiProperties.h"

namespace engine {

namespace {
constexpr std::array<const char*, 3> kTypeNames{"Simple", "Sliced", "Filled"};
constexpr std::array<const char*, 3> kFillNames{"Horizontal", "Vertical", "Radial360"};
}  // namespace

void Image::Configure(const TemplateProperties& properties) {
    // Each property below passes the field's present value as its fallback, so a template that
    // omits one leaves the field as it was.
    ConfigureDrawable(*this, properties);
    sprite = SpriteProperty(properties, "sprite", sprite);
    type = EnumProperty(properties, "imageType", kTypeNames, type);
    fillMethod = EnumProperty(properties, "fillMethod", kFillNames, fillMethod);
    fillOrigin = properties.GetInt("fillOrigin", fillOrigin);
    fillAmount = properties.GetFloat("fillAmount", fillAmount);
    preserveAspect = properties.GetBool("preserveAspect", preserveAspect);
}

void Image::SetNativeSize() {
    if (sprite) transform().SetSizeDelta(sprite->size());
}

Rect Image::AspectRect(const Rect& local) const {
    if (!preserveAspect || !sprite) return local;
    // The pixel size matters only for its ratio here; the result lies within the local rectangle.
    return FitInside(local, sprite->pixels.width, sprite->pixels.height);
}

void Image::Draw(DrawContext& context) {
    const Color c = DrawColor(color, context);
    const Rect local = LocalBounds();
    // Without a texture the image is a plain coloured quad, and the fill amount still applies to
    // it.
    if (!sprite || !sprite->texture) {
        if (type == Type::Filled) return DrawFilled(context, local, c);
        context.renderer.FillQuad(context.Quad(transform(), local), c);
        return;
    }
    switch (type) {
        case Type::Simple:
            DrawTextureRect(context, transform(), *sprite->texture, sprite->pixels, AspectRect(local), c);
            break;
        case Type::Sliced:
            // A sprite without borders is stretched over the whole rectangle. Neither sliced case
            // applies preserveAspect.
            if (sprite->sliced())
                DrawSliced(context, local, c);
            else
                DrawTextureRect(context, transform(), *sprite->texture, sprite->pixels, local, c);
            break;
        case Type::Filled:
            DrawFilled(context, AspectRect(local), c);
            break;
    }
}

void Image::DrawSliced(DrawContext& context, const Rect& local, Color tint) {
    const Sprite& s = *sprite;
    // Borders in world units: left, bottom, right, top; shrunk alike when the rectangle is smaller.
    float left = s.border[0], bottom = s.border[1], right = s.border[2], top = s.border[3];
    // Borders of 10 and 10 on a width of 15 give 15 / 20 = 0.75, so each side takes 7.5 and the
    // middle column has no width. Without this the two sides would overlap.
    const float shrinkX = left + right > local.width ? local.width / (left + right) : 1;
    const float shrinkY = bottom + top > local.height ? local.height / (bottom + top) : 1;
    const float xs[4] = {local.x, local.x + left * shrinkX, local.x + local.width - right * shrinkX,
                         local.x + local.width};
    const float ys[4] = {local.y, local.y + bottom * shrinkY, local.y + local.height - top * shrinkY,
                         local.y + local.height};
    // Texture columns left to right, rows top to bottom (texture y grows downwards).
    const float ppu = s.pixelsPerUnit;
    // The source cuts use the full borders, not the shrunk ones, so a small rectangle squeezes the
    // whole corner picture instead of cropping it. A border of 0.2 units at 100 pixels per unit is
    // 20 pixels.
    const float us[4] = {s.pixels.x, s.pixels.x + left * ppu, s.pixels.x + s.pixels.width - right * ppu,
                         s.pixels.x + s.pixels.width};
    // These values fall from bottom to top: with y 0, height 64 and borders of 16 pixels they are
    // 64, 48, 16, 0.
    const float vs[4] = {s.pixels.y + s.pixels.height, s.pixels.y + s.pixels.height - bottom * ppu,
                         s.pixels.y + top * ppu, s.pixels.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect target{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Since vs falls, the next entry is the upper edge and so the origin of the source.
            // Row 0 in that example starts at 48 and is 16 high, the bottom of the picture.
            const Rect source{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            DrawTextureRect(context, transform(), *s.texture, source, target, tint);
        }
    }
}

void Image::DrawFilled(DrawContext& context, Rect local, Color tint) {
    // Amounts outside 0 to 1 are clamped, so 1.5 draws the whole picture and a negative one draws
    // nothing.
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0) return;
    const bool textured = sprite && sprite->texture;
    Rect source = textured ? sprite->pixels : Rect{};
    if (fillMethod == FillMethod::Horizontal) {
        // Target and source lose the same fraction, so the picture is uncovered rather than
        // squashed. With width 200, source width 100 and amount 0.25 the cuts are 150 and 75,
        // leaving 50 units showing 25 pixels.
        const float cut = local.width * (1 - amount), cutSource = source.width * (1 - amount);
        // Origin 0 keeps the left part; another value moves both starts so that the right part
        // stays.
        if (fillOrigin != 0) {
            local.x += cut;
            source.x += cutSource;
        }
        local.width -= cut;
        source.width -= cutSource;
    } else {
        const float cut = local.height * (1 - amount), cutSource = source.height * (1 - amount);
        // Texture rows run downwards: the bottom of the picture is the end of its source rows.
        if (fillOrigin == 0)
            source.y += cutSource;
        else
            local.y += cut;
        local.height -= cut;
        source.height -= cutSource;
    }
    if (textured)
        DrawTextureRect(context, transform(), *sprite->texture, source, local, tint);
    else
        context.renderer.FillQuad(context.Quad(transform(), local), tint);
}

}  // namespace engine
