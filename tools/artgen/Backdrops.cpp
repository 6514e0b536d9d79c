// Table backdrops: square textures large enough to cover a portrait and a landscape screen.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "Catalogue.h"
#include "Image.h"
#include "Noise.h"
#include "Palette.h"

namespace artgen {

namespace {

// Drawing calls use these units, while ShadePixels works in device pixels, so one unit is two
// steps of its x or y.
constexpr double kSide = 800;  // reference units; 1600 pixels

// Adds `shade(x, y)` (in pixel coordinates, roughly -1..1 scaled by `strength` 0-255 levels) to
// every pixel of the target's opaque surface.
void ShadePixels(cairo_t* cr, double strength, const std::function<double(int, int)>& shade) {
    cairo_surface_t* target = cairo_get_target(cr);
    // Cairo may still hold drawing back, so the flush brings the buffer up to date before it is
    // read and written directly.
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    const int stride = cairo_image_surface_get_stride(target);
    for (int y = 0; y < h; ++y) {
        // The stride counts bytes and can exceed w * 4, so the row address is worked out on the
        // byte pointer before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // The three channels share one delta, so the texture changes brightness and leaves the
            // tint mostly alone. With strength 7 a shade of 0.5 gives 3.5, which lround takes to 4
            // levels.
            const int delta = static_cast<int>(std::lround(shade(x, y) * strength));
            const std::uint32_t px = row[x];
            auto channel = [&](int shift) {
                // Without the clamp a result such as 250 + 10 = 260 would spill into the bits of
                // the neighbouring channel.
                const int v = std::clamp(static_cast<int>((px >> shift) & 0xff) + delta, 0, 255);
                return static_cast<std::uint32_t>(v) << shift;
            };
            // Alpha is forced to full, so the picture must already cover its whole surface; a
            // transparent pixel would come out opaque.
            row[x] = 0xff000000u | channel(16) | channel(8) | channel(0);
        }
    }
    // Cairo must be told that the pixels changed behind its back, or later drawing could work from
    // stale contents.
    cairo_surface_mark_dirty(target);
}

// The gradient centre lies at (400, 360), a little above the middle, with radius 600. The bottom
// corners are the farthest points, about 595 away, so the whole square falls inside the gradient
// and is darkest there.
void Vignette(cairo_t* cr, Rgb centre, Rgb edge) {
    SetRadial(cr, kSide / 2, kSide * 0.45, kSide * 0.75, centre, edge);
    cairo_paint(cr);
}

// Felt: a lit centre, darker edges and a fine fibrous grain.
void Felt(cairo_t* cr, Rgb colour, std::uint32_t seed) {
    Vignette(cr, Lighter(colour, 0.10), Darker(colour, 0.38));
    // The two fibre layers stretch along different axes: the first varies fast in x and slowly in
    // y, giving upright threads, the second the reverse. Subtracting 0.5 from each lets the grain
    // lighten as well as darken, and the seed offsets keep the layers from repeating one another.
    ShadePixels(cr, 7, [seed](int x, int y) {
        const double fibre =
            ValueNoise(x * 0.55, y * 0.18, seed) - 0.5 + ValueNoise(x * 0.2, y * 0.6, seed + 7) - 0.5;
        const double cloud = FractalNoise(x / 260.0, y / 260.0, 3, seed + 13) - 0.5;
        return fibre * 0.8 + cloud * 1.4;
    });
}

void Slate(cairo_t* cr, Rgb colour, std::uint32_t seed) {
    Vignette(cr, Lighter(colour, 0.08), Darker(colour, 0.45));
    // One noise unit spans 180 pixels, so this gives broad mottling where Felt has fine threads.
    ShadePixels(cr, 10, [seed](int x, int y) { return FractalNoise(x / 180.0, y / 180.0, 4, seed) - 0.5; });
}

void Wood(cairo_t* cr) {
    constexpr Rgb light = Hex(0xB07A48), dark = Hex(0x7A4B28);
    SetColor(cr, Mix(light, dark, 0.4));
    cairo_paint(cr);
    // The flat coat has to be painted first, because the shading only adds to pixels that are
    // already there.
    ShadePixels(cr, 26, [](int x, int y) {
        constexpr int kPlank = 200;
        const int plank = x / kPlank;
        // The x position is bent by slow noise so the grain lines wander. Shifting the noise by
        // plank number breaks the grain at each seam, as if every plank were cut from different
        // wood.
        const double u = x + 30 * FractalNoise(x / 150.0, y / 600.0 + plank * 3.1, 3, 41);
        // The sine repeats about every 70 pixels (2 * pi / 0.09), and the noise term moves its
        // phase so the rings are uneven.
        const double grain = std::sin(u * 0.09 + 9 * ValueNoise(x / 90.0, y / 500.0 + plank * 5, 43)) * 0.5;
        const double fine = FractalNoise(x / 3.0, y / 160.0, 3, 47) - 0.5;
        // The hash depends on the plank number alone, so the whole plank gets one tone.
        const double tone = Hash01(plank, 0, 51) - 0.5;
        const int inPlank = x % kPlank;
        // Pixels 0 to 2 of a plank form the dark gap and 3 to 5 a lit edge. At strength 26 they
        // shift the level by about -57 and +10.
        const double seam = inPlank < 3 ? -2.2 : inPlank < 6 ? 0.4 : 0;
        return grain * 0.45 + fine * 0.8 + tone * 0.9 + seam;
    });
    // A warm light in the middle, shade towards the edges.
    cairo_pattern_t* v =
        cairo_pattern_create_radial(kSide / 2, kSide * 0.45, 0, kSide / 2, kSide * 0.45, kSide * 0.75);
    cairo_pattern_add_color_stop_rgba(v, 0, 1, 0.9, 0.75, 0.10);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, v);
    // The context keeps its own reference to the pattern, so this releases only the local one and
    // the paint below still works.
    cairo_pattern_destroy(v);
    cairo_paint(cr);
}

// Diagonal gradient with soft floating light discs.
void Glow(cairo_t* cr, Rgb a, Rgb b, std::uint32_t seed) {
    SetLinear(cr, 0, 0, a, kSide, kSide, b);
    cairo_paint(cr);
    for (int i = 0; i < 14; ++i) {
        // The second argument separates the three draws, so a disc's x, y and radius do not follow
        // one another.
        const double x = Hash01(i, 1, seed) * kSide, y = Hash01(i, 2, seed) * kSide;
        const double r = 30 + Hash01(i, 3, seed) * 110;
        // The disc fades to alpha 0 exactly at its radius, so the filled circle shows no rim.
        SetRadial(cr, x, y, r, {1, 1, 1}, {1, 1, 1}, 0.10, 0.0);
        Circle(cr, x, y, r);
        cairo_fill(cr);
    }
    ShadePixels(cr, 4, [seed](int x, int y) { return FractalNoise(x / 90.0, y / 90.0, 2, seed) - 0.5; });
}

// Low-contrast diamond grid over a vignette.
void Argyle(cairo_t* cr, Rgb colour) {
    Vignette(cr, Lighter(colour, 0.12), Darker(colour, 0.4));
    constexpr double s = 50;
    // The range starts one side length to the left because each line moves 800 units across on its
    // way down; starting at 0 would leave a corner without lines. The two directions meet in
    // diamonds 50 units wide and high.
    for (double d = -kSide; d < 2 * kSide; d += s) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kSide, kSide);
        cairo_move_to(cr, d, kSide);
        cairo_line_to(cr, d + kSide, 0);
    }
    SetColor(cr, {1, 1, 1}, 0.05);
    cairo_set_line_width(cr, 2);
    // Both directions are stroked as one path, so the crossings get a single coat and do not show
    // as brighter dots.
    cairo_stroke(cr);
    ShadePixels(cr, 4, [](int x, int y) { return FractalNoise(x / 120.0, y / 120.0, 3, 61) - 0.5; });
}

void Sunset(cairo_t* cr) {
    // The gradient axis leans to (240, 800), which tilts the colour bands. Points past its end,
    // such as the bottom right corner, keep the last colour.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kSide * 0.3, kSide);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.62, 0.34);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.85, 0.33, 0.52);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.30, 0.18, 0.50);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    cairo_paint(cr);
    // A step of 36 along x puts the 45-degree stripes about 25.5 apart, so stripes 12 wide leave
    // gaps of about 13.5.
    for (double d = -kSide; d < 2 * kSide; d += 36) {
        cairo_move_to(cr, d, kSide);
        cairo_line_to(cr, d + kSide, 0);
    }
    SetColor(cr, {1, 1, 1}, 0.045);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    ShadePixels(cr, 3, [](int x, int y) { return FractalNoise(x / 60.0, y / 60.0, 2, 71) - 0.5; });
}

// One table entry: the text goes into the catalogue description, and draw accepts plain functions
// and lambdas with bound colours alike.
struct Backdrop {
    const char* about;
    std::function<void(cairo_t*)> draw;
};

}  // namespace

void AddBackdrops(Catalogue& catalogue) {
    namespace p = palette;
    const std::vector<Backdrop> backdrops = {
        {"classic green felt (default)", [](cairo_t* cr) { Felt(cr, p::kFelt, 1); }},
        {"blue felt", [](cairo_t* cr) { Felt(cr, Hex(0x1F5E9E), 2); }},
        {"red felt", [](cairo_t* cr) { Felt(cr, Hex(0x9E2431), 3); }},
        {"wooden table", Wood},
        {"dark slate", [](cairo_t* cr) { Slate(cr, Hex(0x343A46), 4); }},
        {"purple glow", [](cairo_t* cr) { Glow(cr, Hex(0x8A55C9), Hex(0x2E1A5E), 5); }},
        {"teal with a faint diamond grid", [](cairo_t* cr) { Argyle(cr, Hex(0x137F7A)); }},
        {"sunset gradient with soft stripes", Sunset},
        {"ocean blue glow", [](cairo_t* cr) { Glow(cr, Hex(0x2FA3D6), Hex(0x123A78), 9); }},
        {"emerald felt", [](cairo_t* cr) { Felt(cr, Hex(0x0E6B5C), 10); }},
    };
    // The number in the name comes from the position in the list, starting at 1. Inserting or
    // reordering entries renames the later textures, so new ones belong at the end.
    for (size_t i = 0; i < backdrops.size(); ++i) {
        catalogue.Add({"Textures/UI/BG", "BG" + TwoDigits(static_cast<int>(i) + 1), kSide, kSide,
                       backdrops[i].draw, std::string("table backdrop: ") + backdrops[i].about, true});
    }
}

}  // namespace artgen
