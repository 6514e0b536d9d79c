/*
 * Loads and saves PNG pictures as tightly packed RGBA bytes, and measures how far two of them
 * differ. Both directions go through an SDL surface in the same byte order, so a picture keeps its
 * channel order.
 */
#include "Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

namespace {
// A channel that moves by more than this is a visible change, not a rounding of the renderer.
constexpr int kVisibleStep = 24;
}  // namespace

bool LoadPng(const std::string& path, Picture& picture) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!image) return false;
    // The picture is first touched here, so a failed load leaves it as it was.
    picture.width = image->w;
    picture.height = image->h;
    picture.rgba.resize(size_t(image->w) * size_t(image->h) * 4);
    // Copies row by row because a surface's pitch may be larger than its width times four.
    for (int y = 0; y < image->h; ++y)
        std::memcpy(&picture.rgba[size_t(y) * size_t(image->w) * 4],
                    static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch, size_t(image->w) * 4);
    SDL_FreeSurface(image);
    return true;
}

bool SavePng(const std::string& path, const Picture& picture) {
    // The surface borrows the vector's memory, so the picture must outlive it; freeing the surface
    // leaves the pixels alone.
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!image) return false;
    const bool saved = IMG_SavePNG(image, path.c_str()) == 0;
    SDL_FreeSurface(image);
    return saved;
}

double DifferingShare(const Picture& a, const Picture& b) {
    // The test for empty data also keeps the division at the end from dividing by zero.
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 1;
    size_t differing = 0;
    // Alpha is left out. A channel going from 100 to 124 does not count, 125 does, and the break
    // counts a pixel once however many channels differ.
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > kVisibleStep) {
                ++differing;
                break;
            }
    return double(differing) / double(a.rgba.size() / 4);
}
