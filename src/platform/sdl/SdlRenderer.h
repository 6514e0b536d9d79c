#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/ScaledCopies.h"
#include "platform/sdl/TextCache.h"

namespace platform {

// Draws with SDL_Renderer. Each frame is drawn into a texture of the output's size and then
// copied to the window, so the last finished frame can always be read back for a screenshot. A
// frame's calls are kept as a list and carried out when it ends, and only where they differ from
// the last frame's (see DrawList): the rest of that texture already shows them.
class SdlRenderer : public engine::Renderer {
  public:
    // The accelerated renderer (or the software one when software is set or no other can be
    // made); nullptr when none can be made.
    static std::unique_ptr<SdlRenderer> Create(SDL_Window* window, bool software,
                                               const std::string& fontFolder);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    engine::TexturePtr LoadTexture(const std::string& path) override;
    engine::TexturePtr CreateTexture(int width, int height, const std::vector<std::uint32_t>& rgba) override;
    engine::Vector2Int OutputSize() const override;

    void BeginFrame(engine::Color clear) override;
    void DrawTexture(const engine::Texture& texture, const engine::Rect& source,
                     const engine::ScreenQuad& target, engine::Color tint) override;
    void FillQuad(const engine::ScreenQuad& target, engine::Color color) override;
    void DrawText(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
                  const engine::ScreenQuad& box) override;
    engine::Vector2 MeasureText(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
                                float wrapWidth) override;
    void PushClip(const engine::Rect& screenRect) override;
    void PopClip() override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;
    // The next frame is drawn whole: the frame texture's pixels were lost.
    void Invalidate() {
        shownValid_ = windowShowsFrame_ = false;
        scaled_.Clear();
    }

  private:
    struct Destroy {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    SdlRenderer(SDL_Renderer* renderer, const std::string& fontFolder);
    engine::TexturePtr Wrap(SDL_Texture* texture, std::string name);
    void MatchFrameToOutput();
    void Record(DrawCommand command);
    // Carries out the frame's commands within the rectangle of the frame texture.
    void Redraw(SDL_Rect area);
    // One command, moved by -shift into the current target.
    void Issue(DrawCommand command, SDL_Point shift);
    // A target texture of that size for drawing part of a frame; false when none can be made.
    bool MatchPatch(SDL_Point size);

    // Declared first so that it is destroyed last, after every texture made with it.
    std::unique_ptr<SDL_Renderer, Destroy> renderer_;
    // Textures handed out hold a weak reference: once the renderer is gone they have nothing to free.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
    SDL_Texture* frame_ = nullptr;
    engine::Vector2Int frameSize_;
    SDL_Texture* patch_ = nullptr;
    SDL_Point patchSize_{};
    bool frameDrawn_ = false;
    std::vector<SDL_Rect> clips_;
    DrawList drawing_;  // the frame under way
    DrawList shown_;    // what the frame texture shows, when shownValid_
    bool shownValid_ = false;
    // The software renderer's window keeps its pixels between frames (an accelerated one's back
    // buffer does not), so only the part of the frame that changed is copied to it.
    bool windowKeepsPixels_ = false;
    bool windowShowsFrame_ = false;
    TextCache text_;
    ScaledCopies scaled_;
};

}  // namespace platform
