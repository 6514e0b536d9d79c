#pragma once
#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextLayout.h"

namespace platform {

// Draws and measures text. Laid-out text and its texture are kept by (runs, colours, size, bold,
// spacing, wrap width, alignment), least recently used first out, so steady frames allocate nothing.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, const std::string& fontFolder);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    engine::Vector2 Measure(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
                            float wrapWidth);
    void Draw(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
              const engine::ScreenQuad& box);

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
};

}  // namespace platform
