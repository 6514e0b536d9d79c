/*
 * Keeps pictures already scaled to the size they are drawn at, so that drawing them needs no
 * scaling. For each frame Prepare runs first: it finds the commands worth a copy, makes the
 * missing ones and destroys those the frame did not ask for. Substitute then points a command at
 * its copy, and a command without one is left as it was. Both look copies up through Find, by
 * picture, source rectangle and rounded size.
 */
#include "platform/sdl/ScaledCopies.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The size a large scaled picture is drawn at, or {0, 0} when the command is not one: a copy,
// upright and unmirrored, scaled, covering a quarter of the frame or more.
SDL_Point LargeScaledSize(const DrawCommand& c, SDL_Point frame) {
    const SDL_Point size{int(std::lround(c.target.w)), int(std::lround(c.target.h))};
    // For a 720 x 1280 frame, a 360 x 640 picture just counts as large: 4 * 360 * 640 equals 720 *
    // 1280. The products are 64-bit so that big sizes do not overflow.
    const bool large = c.kind == DrawCommand::Kind::Copy && c.angle == 0 && c.flip == SDL_FLIP_NONE &&
                       (size.x != c.source.w || size.y != c.source.h) && size.x > 0 && size.y > 0 &&
                       4 * std::int64_t(size.x) * size.y >= std::int64_t(frame.x) * frame.y;
    return large ? size : SDL_Point{0, 0};
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace

ScaledCopies::~ScaledCopies() {
    Clear();
}

// Must run, as must the destructor, while the renderer exists, since destroying an SDL renderer
// frees its textures.
void ScaledCopies::Clear() {
    for (const Entry& e : entries_) SDL_DestroyTexture(e.scaled);
    entries_.clear();
}

// Rounds the size just as LargeScaledSize does, or a copy would not be found again. The pointer
// holds only until entries_ changes.
ScaledCopies::Entry* ScaledCopies::Find(const DrawCommand& c) {
    const SDL_Point size{int(std::lround(c.target.w)), int(std::lround(c.target.h))};
    for (Entry& e : entries_)
        if (e.textureId == c.textureId && Same(e.source, c.source) && e.size.x == size.x &&
            e.size.y == size.y)
            return &e;
    return nullptr;
}

// Leaves the render target on the new texture; Prepare puts the earlier one back after the last
// copy.
SDL_Texture* ScaledCopies::MakeCopy(const DrawCommand& c, SDL_Point size) {
    SDL_Texture* scaled =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!scaled) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(c.texture, &blend);
    SDL_SetTextureBlendMode(scaled, blend);
    SDL_SetTextureScaleMode(scaled, SDL_ScaleModeNearest);
    SDL_SetRenderTarget(renderer_, scaled);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The picture's own pixels, alpha and all, at the new size.
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
    // The tint is kept out of the copy: it stays in the command and is applied when the copy is
    // drawn.
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    SDL_RenderCopy(renderer_, c.texture, &c.source, nullptr);
    SDL_SetTextureBlendMode(c.texture, blend);
    return scaled;
}

void ScaledCopies::Prepare(const DrawList& frame) {
    for (Entry& e : entries_) e.used = false;
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    bool made = false;
    for (const DrawCommand& c : frame.commands()) {
        const SDL_Point size = LargeScaledSize(c, frame.size());
        if (size.x == 0) continue;
        if (Entry* found = Find(c)) {
            found->used = true;
            continue;
        }
        // If no texture can be made, the command is drawn from its original picture and the next
        // Prepare tries again.
        if (SDL_Texture* scaled = MakeCopy(c, size)) {
            entries_.push_back({c.textureId, c.source, size, scaled, true});
            made = true;
        }
    }
    if (made) SDL_SetRenderTarget(renderer_, target);
    std::erase_if(entries_, [](const Entry& e) {
        if (!e.used) SDL_DestroyTexture(e.scaled);
        return !e.used;
    });
}

void ScaledCopies::Substitute(DrawCommand& c) {
    const Entry* found = c.kind == DrawCommand::Kind::Copy ? Find(c) : nullptr;
    if (!found) return;
    c.texture = found->scaled;
    c.source = {0, 0, found->size.x, found->size.y};
    // A target at (10.4, 20.6) of 719.7 x 1280.2 becomes (10, 21) of 720 x 1280, the copy's exact
    // size, so its pixels land one to one.
    c.target = {std::round(c.target.x), std::round(c.target.y), float(found->size.x), float(found->size.y)};
}

}  // namespace platform
