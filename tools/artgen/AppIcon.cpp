/*
 * Draws the application icon in a fixed 256-unit square and writes it at three pixel sizes.
 * RenderAppIcon scales the context, so DrawAppIcon and its helpers need not know the pixel size.
 * WriteAppIcons draws the icon afresh for each size and stops at the first failure.
 */
#include "AppIcon.h"

#include <numbers>

#include "CardArt.h"
#include "CardLayout.h"
#include "Palette.h"

namespace artgen {

namespace p = palette;

namespace {

// The icon is drawn in a 256-unit square.
constexpr double kSide = 256;
constexpr int kSizes[] = {48, 128, 256};

void Tile(cairo_t* cr) {
    RoundedRect(cr, 10, 10, kSide - 20, kSide - 20, 46);
}

// One card turned by `degrees` about its centre, which stands at (cx, cy); `scale` of its size.
void Card(cairo_t* cr, Suit suit, double cx, double cy, double degrees, double scale) {
    Saved s(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * std::numbers::pi / 180);
    cairo_scale(cr, scale, scale);
    // The last transform applies first: the card's centre goes to the origin, so scaling and
    // turning leave it standing at (cx, cy).
    cairo_translate(cr, -kCardWidth / 2, -kCardHeight / 2);
    SoftShadow(
        cr, [](cairo_t* c) { CardOutline(c); }, 1.5, 3, 5, 0.45);
    DrawFace(cr, suit, 1, 0);
}

void DrawAppIcon(cairo_t* cr) {
    SoftShadow(cr, Tile, 0, 3, 4, 0.35);
    Tile(cr);
    SetRadial(cr, kSide * 0.45, kSide * 0.35, kSide * 0.75, Lighter(p::kFelt, 0.18), Darker(p::kFelt, 0.30));
    cairo_fill(cr);
    Card(cr, Suit::Hearts, 100, 132, -14, 1.22);
    Card(cr, Suit::Spades, 156, 126, 10, 1.22);
}

}  // namespace

Image RenderAppIcon(int pixels) {
    Image image(pixels, pixels);
    Context cr(image);
    // 48 pixels gives a scale of 0.1875; kSide is a double, so the division keeps its fraction.
    cairo_scale(cr, pixels / kSide, pixels / kSide);
    DrawAppIcon(cr);
    return image;
}

std::string WriteAppIcons(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) return "cannot create " + dir.string() + ": " + error.message();
    for (const int size : kSizes) {
        const std::filesystem::path file = dir / (std::to_string(size) + ".png");
        if (!RenderAppIcon(size).WritePng(file)) return "cannot write " + file.string();
    }
    return {};
}

}  // namespace artgen
