/*
 * Draw calls made between BeginFrame and EndFrame touch no pixels: each becomes a DrawCommand in
 * drawing_, stamped with the clip on top of clips_. EndFrame compares that list with shown_, the
 * list of the last frame, and has Redraw play the commands that meet the changed rectangle into
 * frame_. It then copies frame_ to the window and swaps the two lists. Commands hold raw
 * SDL_Texture pointers, so a texture drawn in a frame must live until that frame's EndFrame. The
 * flags shownValid_, windowShowsFrame_ and frameDrawn_ say how far the old pixels may be relied
 * on, and a new frame_ resets all three.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/Debug.h"

namespace platform {

namespace {
struct SdlTexture : engine::Texture {
    SDL_Texture* handle = nullptr;
    std::weak_ptr<int> renderer;
    ~SdlTexture() override {
        // SDL_DestroyRenderer also frees the renderer's textures, so once alive_ is gone the
        // handle may already dangle and must not be destroyed a second time.
        if (!renderer.expired()) SDL_DestroyTexture(handle);
    }
};

// Values outside 0 to 1 are clamped first, as the cast to Uint8 would wrap them. 0.5 gives 127.5,
// which rounds to 128.
Uint8 Channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, bool software,
                                                 const std::string& fontFolder) {
    // A software request skips this attempt and falls into the next line, which also serves as the
    // fallback when no accelerated renderer can be made.
    SDL_Renderer* renderer = software ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        engine::Debug::LogError(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) engine::Debug::Log(std::string("Renderer: ") + info.name);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, fontFolder));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& fontFolder)
    : renderer_(renderer), text_(renderer, fontFolder), scaled_(renderer) {
    // Untextured geometry takes its blend mode from the renderer, so FillQuad's alpha depends on
    // this setting.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // If the query fails this stays false, and EndFrame then copies the whole frame to the window
    // each time.
    windowKeepsPixels_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    clips_.reserve(16);
}

// The body runs before any member is destroyed, so renderer_ still exists while these two textures
// are freed.
SdlRenderer::~SdlRenderer() {
    if (patch_) SDL_DestroyTexture(patch_);
    if (frame_) SDL_DestroyTexture(frame_);
}

// Takes over the texture: the returned object destroys it with its last reference, provided the
// renderer is still there. The size is read back from SDL, so callers need not know it.
engine::TexturePtr SdlRenderer::Wrap(SDL_Texture* texture, std::string name) {
    auto t = std::make_shared<SdlTexture>();
    t->handle = texture;
    t->renderer = alive_;
    t->name = std::move(name);
    SDL_QueryTexture(texture, nullptr, nullptr, &t->width, &t->height);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return t;
}

engine::TexturePtr SdlRenderer::LoadTexture(const std::string& path) {
    SDL_Texture* texture = IMG_LoadTexture(renderer_.get(), path.c_str());
    if (!texture) {
        engine::Debug::LogWarning("Cannot load picture " + path + ": " + IMG_GetError());
        return nullptr;
    }
    return Wrap(texture, path);
}

engine::TexturePtr SdlRenderer::CreateTexture(int width, int height, const std::vector<std::uint32_t>& rgba) {
    // Both factors are widened before multiplying, since 65536 x 65536 would overflow an int. A
    // buffer with more pixels than needed is accepted and its tail ignored.
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height)) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        engine::Debug::LogWarning(std::string("Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    // The pitch is in bytes: a row of 100 pixels takes 400. The format is a packed one, with red
    // in the highest byte of each 32-bit value, so 0xFF0000FF is opaque red.
    SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
    return Wrap(texture, {});
}

engine::Vector2Int SdlRenderer::OutputSize() const {
    // While the frame texture is the target, the renderer reports the texture's size.
    if (frame_ && SDL_GetRenderTarget(renderer_.get()) == frame_) return frameSize_;
    engine::Vector2Int size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

// Keeps frame_ at the output's size and remakes it only when that size changes. If the texture
// cannot be made, frame_ stays null, EndFrame draws straight to the window and the next BeginFrame
// tries again.
void SdlRenderer::MatchFrameToOutput() {
    engine::Vector2Int size = OutputSize();
    if (frame_ && size == frameSize_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    // A new texture holds nothing of the old frame: there is nothing to save as a screenshot,
    // nothing to compare with, and the window needs a full copy.
    frameDrawn_ = false;
    shownValid_ = false;
    windowShowsFrame_ = false;
    frameSize_ = size;
    // SDL refuses a texture without area, so a zero size is raised to 1 here while frameSize_
    // keeps the reported one.
    frame_ = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               std::max(1, size.x), std::max(1, size.y));
    if (!frame_) {
        engine::Debug::LogWarning(std::string("Drawing straight to the window, screenshots are off: ") +
                                  SDL_GetError());
        return;
    }
    // The copy to the window must replace what is there, not blend with it.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
}

// Must come before the frame's draw calls, as it empties the list they add to. Clips left over
// from an unbalanced PushClip are dropped too. The background is made opaque whatever the alpha of
// clear.
void SdlRenderer::BeginFrame(engine::Color clear) {
    MatchFrameToOutput();
    clips_.clear();
    const engine::Vector2Int size = frame_ ? frameSize_ : OutputSize();
    drawing_.Clear({Channel(clear.r), Channel(clear.g), Channel(clear.b), 255}, {size.x, size.y});
}

void SdlRenderer::DrawTexture(const engine::Texture& texture, const engine::Rect& source,
                              const engine::ScreenQuad& target, engine::Color tint) {
    // A texture of another Texture type has no SDL handle, so it is ignored.
    auto* own = dynamic_cast<const SdlTexture*>(&texture);
    if (!own || tint.a <= 0) return;
    DrawCommand c;
    c.texture = own->handle;
    c.textureId = texture.id();
    c.source = {int(std::lround(source.x)), int(std::lround(source.y)), int(std::lround(source.width)),
                int(std::lround(source.height))};
    // A negative size means mirrored: the rectangle uses the absolute size and the sign becomes a
    // flip below. A width of -40 centred on 100 covers 80 to 120, flipped horizontally.
    const float w = std::fabs(target.size.x), h = std::fabs(target.size.y);
    c.target = {target.center.x - w / 2, target.center.y - h / 2, w, h};
    c.angle = double(target.rotation);
    if (c.angle == 0) {
        // Whole pixels, each edge rounded once: pieces that meet (a sliced image's nine) meet
        // without a gap at any scale, where a renderer rounding position and size apart leaves one.
        const float left = std::round(c.target.x), top = std::round(c.target.y);
        // With x 10.4 and width 5.3 the edges 10.4 and 15.7 become 10 and 16, so the width is 6. A
        // neighbour that starts at 15.7 also starts at 16.
        c.target = {left, top, std::round(c.target.x + w) - left, std::round(c.target.y + h) - top};
    }
    c.flip = SDL_RendererFlip((target.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                              (target.size.y < 0 ? SDL_FLIP_VERTICAL : 0));
    c.tint = {Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    Record(c);
}

// The corners are rotated here and drawn as geometry, because SDL's own rectangle fill cannot
// turn. Rotation is in degrees, as in DrawTexture.
void SdlRenderer::FillQuad(const engine::ScreenQuad& target, engine::Color color) {
    if (color.a <= 0) return;
    const float radians = target.rotation * engine::Mathf::PI / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const float hx = target.size.x / 2, hy = target.size.y / 2;
    const SDL_Color fill{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // Corners clockwise from the top-left, turned clockwise on the y-down screen.
    const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    DrawCommand command;
    command.kind = DrawCommand::Kind::Fill;
    for (int i = 0; i < 4; ++i) {
        float x = corners[i][0], y = corners[i][1];
        // At 90 degrees the top-left corner (-20, -10) moves to (10, -20), which is the top right
        // on a y-down screen. The texture coordinates are zero because the fill has no texture.
        command.corners[i] = {
            {target.center.x + x * c - y * s, target.center.y + x * s + y * c}, fill, {0, 0}};
    }
    Record(command);
}

void SdlRenderer::DrawText(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
                           const engine::ScreenQuad& box) {
    // This may render the text's texture at once, while the command that uses it runs in EndFrame.
    // The cache keeps textures it evicts in between until ReleaseRetired.
    const std::optional<TextCache::Placed> placed = text_.Place(runs, style, box);
    if (!placed) return;
    DrawCommand c;
    c.texture = placed->texture;
    c.textureId = placed->textureId;
    c.source = {0, 0, placed->target.w, placed->target.h};
    c.target = {float(placed->target.x), float(placed->target.y), float(placed->target.w),
                float(placed->target.h)};
    // Run colours are already in the texture, so only the alpha shared by the runs is set here.
    c.tint.a = placed->alpha;
    Record(c);
}

engine::Vector2 SdlRenderer::MeasureText(const std::vector<engine::TextRun>& runs,
                                         const engine::TextStyle& style, float wrapWidth) {
    return text_.Measure(runs, style, wrapWidth);
}

void SdlRenderer::PushClip(const engine::Rect& screenRect) {
    // Edges are rounded outwards so that partly covered pixels stay visible: x 10.6 with width 5
    // becomes 10 to 16.
    int x0 = int(std::floor(screenRect.x)), y0 = int(std::floor(screenRect.y));
    int x1 = int(std::ceil(screenRect.x + screenRect.width)),
        y1 = int(std::ceil(screenRect.y + screenRect.height));
    // A nested clip can only shrink the one around it. That is why Record needs no more than the
    // top of the stack.
    if (!clips_.empty()) {
        const SDL_Rect& outer = clips_.back();
        x0 = std::max(x0, outer.x);
        y0 = std::max(y0, outer.y);
        x1 = std::min(x1, outer.x + outer.w);
        y1 = std::min(y1, outer.y + outer.h);
    }
    // A clip that misses its outer one is still pushed, with size 0, so that each PopClip matches
    // its PushClip. An outer clip ending at 100 and an inner one from 120 to 150 give width 0.
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
}

void SdlRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// The clip is copied into the command because the stack will have changed by the time EndFrame
// plays the list.
void SdlRenderer::Record(DrawCommand command) {
    if (!clips_.empty()) {
        command.clipped = true;
        command.clip = clips_.back();
    }
    drawing_.Add(command);
}

// Works on a copy of the command: the recorded one must keep its frame coordinates, as the next
// frame is compared with it. With a shift of 100, a target at x 130 lands at 30 in the patch.
void SdlRenderer::Issue(DrawCommand c, SDL_Point shift) {
    SDL_Renderer* r = renderer_.get();
    scaled_.Substitute(c);
    if (c.clipped) {
        c.clip.x -= shift.x;
        c.clip.y -= shift.y;
    }
    // The clip is state of the renderer, so an unclipped command has to switch off the one its
    // predecessor set.
    SDL_RenderSetClipRect(r, c.clipped ? &c.clip : nullptr);
    if (c.kind == DrawCommand::Kind::Fill) {
        for (SDL_Vertex& v : c.corners)
            v.position = {v.position.x - float(shift.x), v.position.y - float(shift.y)};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r, nullptr, c.corners, 4, kIndices, 6);
        return;
    }
    c.target.x -= float(shift.x);
    c.target.y -= float(shift.y);
    // Colour and alpha mods stay on the texture, so they are set for every copy. Otherwise a
    // texture drawn twice with different tints would keep the first one.
    SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(c.texture, c.tint.a);
    if (c.angle == 0 && c.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(r, c.texture, &c.source, &c.target);
    else
        SDL_RenderCopyExF(r, c.texture, &c.source, &c.target, c.angle, nullptr, c.flip);
}

// The size must match exactly, because the patch's edges are what cuts the drawing off at the
// changed area. On failure Redraw falls back to drawing the whole frame.
bool SdlRenderer::MatchPatch(SDL_Point size) {
    if (patch_ && patchSize_.x == size.x && patchSize_.y == size.y) return true;
    if (patch_) SDL_DestroyTexture(patch_);
    patch_ = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x,
                               size.y);
    patchSize_ = size;
    if (patch_) SDL_SetTextureBlendMode(patch_, SDL_BLENDMODE_NONE);
    return patch_ != nullptr;
}

// Expects EndFrame to have set the target to frame_, or to the window when there is no frame_, and
// leaves that target set again.
void SdlRenderer::Redraw(SDL_Rect area) {
    SDL_Renderer* r = renderer_.get();
    const SDL_Rect whole{0, 0, drawing_.size().x, drawing_.size().y};
    // A part is drawn into a texture of its own size and then copied in. Clipping a scaled copy to
    // the part would sample its texture at other places than drawing it whole (SDL's software
    // renderer rounds the clipped source), while a copy that runs off the edge of its target is
    // scaled whole first: the part then looks exactly as the frame drawn whole.
    const bool part = frame_ && !SDL_RectEquals(&area, &whole) && MatchPatch({area.w, area.h});
    if (part) {
        SDL_SetRenderTarget(r, patch_);
    } else {
        area = whole;
    }
    SDL_RenderSetClipRect(r, nullptr);
    const SDL_Color clear = drawing_.background();
    SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(r);
    // Commands run in recorded order, since later ones cover earlier ones. Those whose bounds miss
    // the area cannot change it and are skipped.
    for (const DrawCommand& c : drawing_.commands())
        if (SDL_HasIntersection(&c.bounds, &area)) Issue(c, {area.x, area.y});
    SDL_RenderSetClipRect(r, nullptr);
    if (part) {
        SDL_SetRenderTarget(r, frame_);
        SDL_RenderCopy(r, patch_, nullptr, &area);
    }
}

void SdlRenderer::EndFrame() {
    const SDL_Rect whole{0, 0, drawing_.size().x, drawing_.size().y};
    // Straight to the window, nothing of the last frame can be kept.
    const std::optional<SDL_Rect> damage = frame_ && shownValid_ ? drawing_.DamageSince(shown_) : whole;
    if (damage) scaled_.Prepare(drawing_);
    if (frame_) SDL_SetRenderTarget(renderer_.get(), frame_);
    if (damage) Redraw(*damage);
    if (frame_) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        // A window that loses its pixels gets the full copy even when nothing changed. One that
        // keeps them gets the full copy once, then just the damaged rectangle, or nothing without
        // damage.
        if (!windowKeepsPixels_ || !windowShowsFrame_)
            SDL_RenderCopy(renderer_.get(), frame_, nullptr, nullptr);
        else if (damage)
            SDL_RenderCopy(renderer_.get(), frame_, &*damage, &*damage);
        frameDrawn_ = true;
        windowShowsFrame_ = true;
    }
    SDL_RenderPresent(renderer_.get());
    // Only now has the list been played, so no command still has to draw from the evicted text
    // textures.
    text_.ReleaseRetired();
    // The finished list becomes the reference for the next frame, and BeginFrame clears the other
    // one for reuse.
    std::swap(drawing_, shown_);
    shownValid_ = frame_ != nullptr;
}

// Saves the last finished frame, even when called between BeginFrame and EndFrame, since the calls
// recorded so far have not reached frame_.
bool SdlRenderer::SaveScreenshot(const std::string& path) {
    if (!frame_ || !frameDrawn_) {
        engine::Debug::LogError("No finished frame to save as " + path);
        return false;
    }
    // SDL reads pixels from the current target, so frame_ is made the target for the read and the
    // earlier one is put back on success and failure alike.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
    SDL_SetRenderTarget(renderer_.get(), frame_);
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, frameSize_.x, frameSize_.y, 24, SDL_PIXELFORMAT_RGB24);
    // The chain stops at the first step that fails. The surface's own pitch is passed because rows
    // are padded: 101 pixels of 3 bytes take 304 bytes, not 303.
    bool saved = pixels &&
                 SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels,
                                      pixels->pitch) == 0 &&
                 IMG_SavePNG(pixels, path.c_str()) == 0;
    if (!saved) engine::Debug::LogError("Cannot save the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(pixels);
    SDL_SetRenderTarget(renderer_.get(), previous);
    return saved;
}

}  // namespace platform
