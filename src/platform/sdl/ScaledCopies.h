#pragma once
// Large pictures drawn scaled (a backdrop), each kept scaled to the size it is drawn at. SDL's
// software renderer scales a copy that runs off the edge of its target whole, into a new surface,
// every time it is drawn, and drawing part of a frame makes nearly every large copy run off the
// part's edge. Drawn from its scaled copy, such a picture costs a plain copy, which is clipped
// exactly: a part of a frame still looks as the frame drawn whole.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/DrawList.h"

namespace platform {

class ScaledCopies {
  public:
    explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // Makes the copies the frame's large scaled pictures need and drops those it no longer uses.
    // Call before drawing the frame: making a copy draws into it (the render target is restored).
    void Prepare(const DrawList& frame);
    // Draws the command from its picture's scaled copy, placed on whole pixels, if there is one.
    void Substitute(DrawCommand& command);
    // Drops every copy (their pixels were lost).
    void Clear();

  private:
    struct Entry {
        std::uint64_t textureId = 0;
        SDL_Rect source{};
        SDL_Point size{};
        SDL_Texture* scaled = nullptr;
        bool used = false;
    };
    Entry* Find(const DrawCommand& command);
    SDL_Texture* MakeCopy(const DrawCommand& command, SDL_Point size);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
};

}  // namespace platform
