#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/Singleton.h"
#include "engine/Math.h"
#include "engine/PixelImage.h"
#include "engine/Renderer.h"

// Every texture under the resource folder "Textures" by name, filled at start-up, plus colour
// helpers over a picture's pixels.
class TexturePool : public Singleton<TexturePool> {
  public:
    void LoadAllTextures();
    engine::TexturePtr GetTexture(const std::string& fileName) const;
    // Stores or replaces the entry.
    void AddTexture(const std::string& fileName, engine::TexturePtr texture);

    // The distinct colours (0xRRGGBBAA) of the pixels whose alpha is not 0, most frequent first;
    // equally frequent colours in the order they first appear.
    static std::vector<std::uint32_t> CollectTextureColors(const engine::PixelImage& texture);
    // Each colour as grey of its luminance, with 0.9 of its alpha.
    static std::vector<engine::Color> CollectBlackAndWhite(const std::vector<std::uint32_t>& colors);

    std::unordered_map<std::string, engine::TexturePtr> mTextureDic;
};
