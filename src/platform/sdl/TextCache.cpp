/*
 * Turns styled runs into textures and remembers them. Measure and Place both go through Find,
 * which looks the text up by hash, compares it in full and lays it out on a miss, so measuring a
 * text and then drawing it at the same wrap width costs one layout. The texture is made later, by
 * the first Place that needs it. Entries live in a list ordered by use, with index_ holding
 * iterators into it, so the two must change together. Evict moves textures to retired_, and the
 * owner must call ReleaseRetired once the frame that placed them has been drawn.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string_view>

namespace platform {

namespace {
constexpr std::size_t kMaxEntries = 256;
// Counted in pixels, not bytes: 8388608 pixels, or 32 MiB at 4 bytes each.
constexpr std::size_t kMaxPixels = std::size_t(8) << 20;

Uint8 Channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

float MaxAlpha(const std::vector<engine::TextRun>& runs) {
    float a = 0;
    for (const auto& run : runs) a = std::max(a, run.color.a);
    return a;
}

// Runs with alpha 0.5 and 0.25 give 255 and 128, and so do 0.25 and 0.125 when the text has faded
// by half, so the key stays the same. With a maximum of 0 the alpha counts as 1, which avoids
// dividing by zero when an invisible text is measured.
SDL_Color RelativeColor(engine::Color c, float maxAlpha) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(maxAlpha > 0 ? c.a / maxAlpha : 1)};
}

bool operator==(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

void Mix(std::size_t& hash, std::size_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

// Sizes are rounded before they enter the key, so 15.6 and 16 share an entry. The result is at
// least 1.
int PixelSize(const engine::TextStyle& style) {
    return std::max(1, int(std::lround(style.pixelSize)));
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::string& fontFolder)
    : renderer_(renderer), fonts_(fontFolder) {}

// The renderer is not owned and must still exist here.
TextCache::~TextCache() {
    ReleaseRetired();
    for (Entry& entry : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

void TextCache::ReleaseRetired() {
    for (SDL_Texture* texture : retired_) SDL_DestroyTexture(texture);
    retired_.clear();
}

// The returned entry is at the front of the list. The reference holds until the entry is evicted,
// which a later call can cause, so callers use it before looking up another text.
TextCache::Entry& TextCache::Find(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
                                  float wrapWidth) {
    const float maxAlpha = MaxAlpha(runs);
    const int pixelSize = PixelSize(style);
    // Only the column shapes the texture, through line alignment. The anchor's row just moves the
    // block in Place, so it stays out of the key.
    const int column = int(style.anchor) % 3;
    std::size_t hash = std::hash<int>{}(pixelSize);
    // Bold takes bit 0 and the column the bits above it: bold and right-aligned gives 1 | 4 = 5.
    Mix(hash, std::size_t(style.bold) | std::size_t(column) << 1);
    Mix(hash, std::bit_cast<std::uint32_t>(style.lineSpacing));
    Mix(hash, std::bit_cast<std::uint32_t>(wrapWidth));
    for (const auto& run : runs) {
        Mix(hash, std::hash<std::string_view>{}(run.text));
        SDL_Color c = RelativeColor(run.color, maxAlpha);
        Mix(hash, std::size_t(c.r) | std::size_t(c.g) << 8 | std::size_t(c.b) << 16 | std::size_t(c.a) << 24);
    }

    // Different texts can share a hash, so the full key decides. The run counts are compared
    // before the loop indexes texts and colors.
    auto matches = [&](const Entry& e) {
        if (e.pixelSize != pixelSize || e.bold != style.bold || e.column != column ||
            e.lineSpacing != style.lineSpacing || e.wrapWidth != wrapWidth || e.texts.size() != runs.size())
            return false;
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (e.texts[i] != runs[i].text || !(e.colors[i] == RelativeColor(runs[i].color, maxAlpha)))
                return false;
        return true;
    };
    auto [first, last] = index_.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (matches(*it->second)) {
            // Splicing moves the node without invalidating iterators, so index_ needs no update.
            entries_.splice(entries_.begin(), entries_, it->second);
            return entries_.front();
        }

    Entry entry;
    entry.hash = hash;
    for (const auto& run : runs) {
        entry.texts.push_back(run.text);
        entry.colors.push_back(RelativeColor(run.color, maxAlpha));
    }
    entry.pixelSize = pixelSize;
    entry.bold = style.bold;
    entry.lineSpacing = style.lineSpacing;
    entry.wrapWidth = wrapWidth;
    entry.column = column;
    entry.block = LayOutText(fonts_, runs, pixelSize, style.bold, style.lineSpacing, wrapWidth);
    entries_.push_front(std::move(entry));
    index_.emplace(hash, entries_.begin());
    // Evict takes from the back and leaves at least one entry, so the new one at the front
    // survives.
    Evict();
    return entries_.front();
}

// If a step here fails, the texture stays null and the next Place tries again.
void TextCache::Render(Entry& entry) {
    const TextBlock& block = entry.block;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    for (const TextPiece& piece : block.pieces) {
        TTF_Font* font = fonts_.Get(piece.face, entry.pixelSize, entry.bold);
        if (!font) continue;
        const std::string& text = entry.texts[size_t(piece.run)];
        std::string part = text.substr(piece.begin, piece.end - piece.begin);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, part.c_str(), entry.colors[size_t(piece.run)]);
        if (!glyphs) continue;
        int lineWidth = block.lineWidths[size_t(piece.line)];
        // Shifts the line within the block: with a block of 200 and a line of 120 the offset is 0,
        // 40 or 80 for columns 0, 1 and 2.
        SDL_Rect at{(block.width - lineWidth) * entry.column / 2 + piece.x, piece.y, 0, 0};
        // Copies colour and alpha unchanged. Blending onto the transparent surface would darken
        // the soft edges of the glyphs.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyphs, nullptr, surface, &at);
        SDL_FreeSurface(glyphs);
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!entry.texture) return;
    entry.textureId = nextTextureId_++;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    pixels_ += std::size_t(block.width) * std::size_t(block.height);
    // The entry was just moved to the front by Find, so it stays even if it exceeds the pixel
    // limit alone.
    Evict();
}

void TextCache::Evict() {
    while (entries_.size() > 1 && (entries_.size() > kMaxEntries || pixels_ > kMaxPixels)) {
        auto victim = std::prev(entries_.end());
        // Several entries can share the hash, so the iterator itself picks the one to remove. This
        // must happen before the entry is erased, or index_ would point to a dead node.
        auto [first, last] = index_.equal_range(victim->hash);
        for (auto it = first; it != last; ++it)
            if (it->second == victim) {
                index_.erase(it);
                break;
            }
        if (victim->texture) {
            // Commands already recorded in this frame may still refer to the texture, so it is not
            // destroyed yet.
            retired_.push_back(victim->texture);
            pixels_ -= std::size_t(victim->block.width) * std::size_t(victim->block.height);
        }
        entries_.erase(victim);
    }
}

engine::Vector2 TextCache::Measure(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
                                   float wrapWidth) {
    if (!fonts_.available()) return {};
    // A wrap width of 0 stands for no wrapping, so unwrapped texts share an entry whatever width
    // is passed.
    const TextBlock& block = Find(runs, style, style.wrap ? wrapWidth : 0).block;
    return {float(block.width), float(block.height)};
}

std::optional<TextCache::Placed> TextCache::Place(const std::vector<engine::TextRun>& runs,
                                                  const engine::TextStyle& style,
                                                  const engine::ScreenQuad& box) {
    const float maxAlpha = MaxAlpha(runs);
    if (!fonts_.available() || maxAlpha <= 0) return std::nullopt;
    Entry& entry = Find(runs, style, style.wrap ? box.size.x : 0);
    if (entry.block.width <= 0 || entry.block.height <= 0) return std::nullopt;
    if (!entry.texture) Render(entry);
    if (!entry.texture) return std::nullopt;

    const int anchor = int(style.anchor);
    const float left = box.center.x - box.size.x / 2, top = box.center.y - box.size.y / 2;
    const float w = float(entry.block.width), h = float(entry.block.height);
    // The anchor counts row by row in a 3 x 3 grid: 4 is column 1, row 1. With left 10, a box of
    // 200 and a text of 120, x is 10 + 80 / 2 = 50. A text of 240 starts at -10 and overhangs both
    // sides equally.
    const SDL_Rect target{int(std::lround(left + (box.size.x - w) * float(anchor % 3) / 2)),
                          int(std::lround(top + (box.size.y - h) * float(anchor / 3) / 2)), entry.block.width,
                          entry.block.height};
    return Placed{entry.texture, entry.textureId, target, Channel(maxAlpha)};
}

}  // namespace platform
