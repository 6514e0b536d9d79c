#pragma once
// The drawing of one frame as a list of SDL calls, kept until the next frame so that it is drawn
// again only where the two differ. A command holds what SDL is given (texture, rectangles, angle,
// tint, corners of a fill, the clip) and the pixels it can touch; a texture is also known by a
// number that is never reused, since its address can be. A list owns nothing: the textures it
// names belong to the renderer and the text cache, and an old list's are only compared, never
// drawn.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct DrawCommand {
    enum class Kind : std::uint8_t { Copy, Fill };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;  // Copy
    std::uint64_t textureId = 0;
    SDL_Rect source{};
    SDL_FRect target{};
    double angle = 0;  // degrees clockwise about the target's centre
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color tint{255, 255, 255, 255};
    SDL_Vertex corners[4]{};  // Fill
    bool clipped = false;
    SDL_Rect clip{};
    SDL_Rect bounds{};  // the pixels it can touch, within its clip and the frame; empty for none

    // The same call (bounds follow from it).
    bool SameAs(const DrawCommand& other) const;
};

class DrawList {
  public:
    void Clear(SDL_Color background, SDL_Point size);
    // Sets the command's bounds and keeps it.
    void Add(DrawCommand command);
    const std::vector<DrawCommand>& commands() const { return commands_; }
    SDL_Color background() const { return background_; }
    SDL_Point size() const { return size_; }

    // The rectangle where this frame differs from the earlier one: the union of the bounds of the
    // commands that differ, old and new; the whole frame when the lists cannot be matched call for
    // call (another size, background or number of calls); nothing when they agree.
    std::optional<SDL_Rect> DamageSince(const DrawList& earlier) const;

  private:
    std::vector<DrawCommand> commands_;
    SDL_Color background_{};
    SDL_Point size_{};
};

}  // namespace platform
