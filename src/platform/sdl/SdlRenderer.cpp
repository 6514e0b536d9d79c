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
        if (!renderer.expired()) SDL_DestroyTexture(handle);
    }
};

Uint8 Channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, bool software,
                                                 const std::string& fontFolder) {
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
    : renderer_(renderer), text_(renderer, fontFolder) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    clips_.reserve(16);
}

SdlRenderer::~SdlRenderer() {
    if (frame_) SDL_DestroyTexture(frame_);
}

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
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height)) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        engine::Debug::LogWarning(std::string("Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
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

void SdlRenderer::MatchFrameToOutput() {
    engine::Vector2Int size = OutputSize();
    if (frame_ && size == frameSize_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    frameDrawn_ = false;
    frameSize_ = size;
    frame_ = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               std::max(1, size.x), std::max(1, size.y));
    if (!frame_) {
        engine::Debug::LogWarning(std::string("Drawing straight to the window, screenshots are off: ") +
                                  SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
}

void SdlRenderer::BeginFrame(engine::Color clear) {
    MatchFrameToOutput();
    if (frame_) SDL_SetRenderTarget(renderer_.get(), frame_);
    clips_.clear();
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderClear(renderer_.get());
}

void SdlRenderer::DrawTexture(const engine::Texture& texture, const engine::Rect& source,
                              const engine::ScreenQuad& target, engine::Color tint) {
    auto* own = dynamic_cast<const SdlTexture*>(&texture);
    if (!own || tint.a <= 0) return;
    SDL_Rect from{int(std::lround(source.x)), int(std::lround(source.y)), int(std::lround(source.width)),
                  int(std::lround(source.height))};
    float w = std::fabs(target.size.x), h = std::fabs(target.size.y);
    SDL_FRect to{target.center.x - w / 2, target.center.y - h / 2, w, h};
    int flip = (target.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (target.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(own->handle, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(own->handle, Channel(tint.a));
    SDL_RenderCopyExF(renderer_.get(), own->handle, &from, &to, double(target.rotation), nullptr,
                      SDL_RendererFlip(flip));
}

void SdlRenderer::FillQuad(const engine::ScreenQuad& target, engine::Color color) {
    if (color.a <= 0) return;
    const float radians = target.rotation * engine::Mathf::PI / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const float hx = target.size.x / 2, hy = target.size.y / 2;
    const SDL_Color fill{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // Corners clockwise from the top-left, turned clockwise on the y-down screen.
    const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        float x = corners[i][0], y = corners[i][1];
        vertices[i] = {{target.center.x + x * c - y * s, target.center.y + x * s + y * c}, fill, {0, 0}};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), nullptr, vertices, 4, kIndices, 6);
}

void SdlRenderer::DrawText(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
                           const engine::ScreenQuad& box) {
    text_.Draw(runs, style, box);
}

engine::Vector2 SdlRenderer::MeasureText(const std::vector<engine::TextRun>& runs,
                                         const engine::TextStyle& style, float wrapWidth) {
    return text_.Measure(runs, style, wrapWidth);
}

void SdlRenderer::PushClip(const engine::Rect& screenRect) {
    int x0 = int(std::floor(screenRect.x)), y0 = int(std::floor(screenRect.y));
    int x1 = int(std::ceil(screenRect.x + screenRect.width)),
        y1 = int(std::ceil(screenRect.y + screenRect.height));
    if (!clips_.empty()) {
        const SDL_Rect& outer = clips_.back();
        x0 = std::max(x0, outer.x);
        y0 = std::max(y0, outer.y);
        x1 = std::min(x1, outer.x + outer.w);
        y1 = std::min(y1, outer.y + outer.h);
    }
    // An empty clip must still clip everything away: SDL turns clipping off for negative sizes.
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    SDL_RenderSetClipRect(renderer_.get(), &clips_.back());
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    SDL_RenderSetClipRect(renderer_.get(), clips_.empty() ? nullptr : &clips_.back());
}

void SdlRenderer::EndFrame() {
    if (frame_) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        SDL_RenderCopy(renderer_.get(), frame_, nullptr, nullptr);
        frameDrawn_ = true;
    }
    SDL_RenderPresent(renderer_.get());
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    if (!frame_ || !frameDrawn_) {
        engine::Debug::LogError("No finished frame to save as " + path);
        return false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
    SDL_SetRenderTarget(renderer_.get(), frame_);
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, frameSize_.x, frameSize_.y, 24, SDL_PIXELFORMAT_RGB24);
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
