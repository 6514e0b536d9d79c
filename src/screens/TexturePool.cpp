/*
 * Holds textures in a map from name to texture, which LoadAllTextures and AddTexture fill and
 * GetTexture reads. The two colour helpers are static and independent of the map: the list of
 * packed colours from the first can be passed to the second.
 */
#include "screens/TexturePool.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Resources.h"

void TexturePool::LoadAllTextures() {
    // If two textures share a name, the later one replaces the earlier.
    for (engine::TexturePtr& texture : engine::Resources::LoadAllTextures("Textures"))
        mTextureDic.insert_or_assign(texture->name, std::move(texture));
}

engine::TexturePtr TexturePool::GetTexture(const std::string& fileName) const {
    auto it = mTextureDic.find(fileName);
    return it == mTextureDic.end() ? nullptr : it->second;
}

void TexturePool::AddTexture(const std::string& fileName, engine::TexturePtr texture) {
    engine::Debug::Log("=================addTexture===================" + fileName);
    mTextureDic.insert_or_assign(fileName, std::move(texture));
}

std::vector<std::uint32_t> TexturePool::CollectTextureColors(const engine::PixelImage& texture) {
    struct Entry {
        std::uint32_t color;
        size_t count;
    };
    std::vector<Entry> entries;
    std::unordered_map<std::uint32_t, size_t> index;
    for (std::uint32_t pixel : texture.pixels) {
        if ((pixel & 0xff) == 0) continue;
        // The map stores each colour's place in entries, which keeps the order of first
        // appearance. Pixels A, B, B, C give A 1, B 2, C 1.
        auto [it, added] = index.try_emplace(pixel, entries.size());
        if (added) entries.push_back({pixel, 0});
        ++entries[it->second].count;
    }
    // The stable sort keeps equal counts in that order, so the example ends as B, A, C.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.count > b.count; });
    std::vector<std::uint32_t> colors;
    colors.reserve(entries.size());
    for (const Entry& e : entries) colors.push_back(e.color);
    return colors;
}

std::vector<engine::Color> TexturePool::CollectBlackAndWhite(const std::vector<std::uint32_t>& colors) {
    std::vector<engine::Color> greys;
    greys.reserve(colors.size());
    for (std::uint32_t c : colors) {
        // Single precision on purpose: white stays 255 (in double it truncates to 254).
        const float r = float(c >> 24), g = float((c >> 16) & 0xff), b = float((c >> 8) & 0xff),
                    a = float(c & 0xff);
        // The int cast drops the fraction: pure red gives 54.2, then 54 / 255, about 0.21. Full
        // alpha gives 229 / 255 in the same way.
        const float grey = float(int(0.2126f * r + 0.7152f * g + 0.0722f * b)) / 255;
        const float alpha = float(int(0.9f * a)) / 255;
        greys.push_back({grey, grey, grey, alpha});
    }
    return greys;
}
