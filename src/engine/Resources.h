#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/PixelImage.h"
#include "engine/Renderer.h"

namespace engine {

// A picture (or part of one) drawn by images and sprite renderers. Pictures are made at twice the
// reference size: a sprite's size in world units is its pixel size divided by pixelsPerUnit.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect pixels;  // region of the texture, origin top-left
    float pixelsPerUnit = 2;
    // Nine-slice border in world units: left, bottom, right, top (all 0: not sliced).
    float border[4] = {0, 0, 0, 0};

    Vector2 size() const { return {pixels.width / pixelsPerUnit, pixels.height / pixelsPerUnit}; }
    bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

// Packaged read-only resources under assets/Resources, addressed by path without extension
// ("UI/Common/button", "Prefabs/CardBase", "Levels/levels"). Loads are cached; a missing
// resource answers empty and logs one line.
class Resources {
  public:
    static SpritePtr LoadSprite(const std::string& path);
    // Every sprite in the folder and its sub-folders, sorted by path.
    static std::vector<SpritePtr> LoadAllSprites(const std::string& folder);
    static TexturePtr LoadTexture(const std::string& path);
    static std::vector<TexturePtr> LoadAllTextures(const std::string& folder);
    // Text of a .txt, .json, .csv or extension-less file; false when missing.
    static bool LoadText(const std::string& path, std::string& out);
    // A texture of pixels decoded elsewhere (a player's own picture, PixelImageLoad); nullptr
    // (logged) when the backend cannot make it.
    static TexturePtr TextureFromPixels(const PixelImage& image, const std::string& name);
    // The file system root of the packaged resources.
    static std::string root();
};

}  // namespace engine
