#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextLayout.h"

namespace platform {

// Lays out, measures and renders text. Laid-out text and its texture are kept by (runs, colours,
// size, bold, spacing, wrap width, alignment), least recently used first out, so steady frames
// allocate nothing. The texture of a text left out stays until ReleaseRetired, so that a frame can
// still draw every text it placed.
class TextCache {
  public:
    // A text's texture and where it goes, in output pixels.
    struct Placed {
        SDL_Texture* texture = nullptr;
        std::uint64_t textureId = 0;  // never reused, unlike the texture's address
        SDL_Rect target{};
        Uint8 alpha = 255;
    };

    TextCache(SDL_Renderer* renderer, const std::string& fontFolder);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    engine::Vector2 Measure(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
                            float wrapWidth);
    // Nothing when there is no font, nothing to see or the texture cannot be made.
    std::optional<Placed> Place(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
                                const engine::ScreenQuad& box);
    // Destroys the textures of the texts left out since the last call.
    void ReleaseRetired();

  private:
    struct Entry {
        std::size_t hash = 0;
        std::vector<std::string> texts;
        // Run colours with the alpha relative to the most opaque run, which is applied when drawing,
        // so a fading text keeps its texture.
        std::vector<SDL_Color> colors;
        int pixelSize = 0;
        bool bold = false;
        float lineSpacing = 1;
        float wrapWidth = 0;
        int column = 0;  // 0 left, 1 centre, 2 right
        TextBlock block;
        SDL_Texture* texture = nullptr;
        std::uint64_t textureId = 0;
    };
    using Entries = std::list<Entry>;

    Entry& Find(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style, float wrapWidth);
    void Render(Entry& entry);
    void Evict();

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    Entries entries_;  // most recently used first
    std::unordered_multimap<std::size_t, Entries::iterator> index_;
    std::size_t pixels_ = 0;
    std::uint64_t nextTextureId_ = 1;
    std::vector<SDL_Texture*> retired_;
};

}  // namespace platform
