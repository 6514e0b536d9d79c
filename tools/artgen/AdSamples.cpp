/*
 * Draws advertising pictures for four invented games with cairo and writes them as PNG files.
 * WriteAdSamples first renders the whole set into memory: an icon and two posters for each game,
 * then banners and full-screen creatives for games picked by their index in kGames. Icon, Poster
 * and Banner lay out a background, the game's illustration and any words as fractions of the
 * picture's size, so the same code serves several shapes. Write then reduces the colours of each
 * image in place and saves it, and the first failure ends the run.
 */
#include "AdSamples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <system_error>
#include <vector>

#include "Draw.h"
#include "Image.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Picks the branch in Illustration, whose switch has no default: a new value draws nothing until
// it gets a case there.
enum class Art { Gems, Tiles, Orchard, Spider };

// One made-up game: its name, line, colours and illustration.
struct Game {
    const char* file;  // file-name stem
    const char* title;
    const char* line;
    // The background runs from top to bottom; accent colours the button, the line of text
    // (lightened) and the main piece of some illustrations.
    Rgb top, bottom, accent;
    Art art;
};

// The order matters: WriteAdSamples takes the creatives from indices 0, 1 and 2, so moving a row
// changes which game they show.
const Game kGames[] = {
    {"gem_garden", "Gem Garden", "Match sparkling gems", Hex(0x7B3FD0), Hex(0x2A0F5C), Hex(0xFF5FA8),
     Art::Gems},
    {"tile_voyage", "Tile Voyage", "Relaxing tile matching", Hex(0x15A3A8), Hex(0x0A3F5E), Hex(0xFFD23F),
     Art::Tiles},
    {"word_orchard", "Word Orchard", "Pick words, grow trees", Hex(0x58B83A), Hex(0x1D5A2A), Hex(0xFF6B3D),
     Art::Orchard},
    {"spider_patience", "Spider Patience", "Classic two-deck cards", Hex(0x3B5BA8), Hex(0x141E45),
     Hex(0xF2B632), Art::Spider},
};

// Centres the drawn letters, not the font's line box, on (cx, cy). A maxWidth of 0 means no limit;
// shadow is how far below the text its dark copy lies.
void Text(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb color, double maxWidth,
          double shadow = 0) {
    Saved s(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Text that is too wide shrinks in proportion: 400 wide at size 40 with a limit of 300 becomes
    // size 30. It is measured again because the centring below needs the new extents.
    if (maxWidth > 0 && e.width > maxWidth) {
        cairo_set_font_size(cr, size * maxWidth / e.width);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    // The bearings lead from the text origin to the ink. With cx 100, width 40 and x_bearing 2 the
    // origin is 78, and the ink covers 80 to 120.
    const double x = cx - e.width / 2 - e.x_bearing;
    const double y = cy - e.height / 2 - e.y_bearing;
    if (shadow > 0) {
        cairo_move_to(cr, x, y + shadow);
        SetColor(cr, {0, 0, 0}, 0.35);
        cairo_show_text(cr, text.c_str());
    }
    // Showing the shadow moved the current point to the end of the text, so the start is set
    // again.
    cairo_move_to(cr, x, y);
    SetColor(cr, color);
    cairo_show_text(cr, text.c_str());
}

void Background(cairo_t* cr, const Game& g, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetVertical(cr, 0, g.top, h, g.bottom);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    // A lighter glow above the middle, fading to full transparency at 0.6 of the longer side: 768
    // pixels on a 720x1280 poster.
    SetRadial(cr, w * 0.5, h * 0.35, std::max(w, h) * 0.6, Lighter(g.top, 0.35), g.top, 0.55, 0.0);
    cairo_fill(cr);
}

void Gem(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // The outline is a function because it is laid twice, once for the shadow and once for the
    // fill, which clears the path.
    auto shape = [cx, cy, r](cairo_t* k) {
        cairo_move_to(k, cx - r, cy - r * 0.35);
        cairo_line_to(k, cx - r * 0.55, cy - r * 0.8);
        cairo_line_to(k, cx + r * 0.55, cy - r * 0.8);
        cairo_line_to(k, cx + r, cy - r * 0.35);
        cairo_line_to(k, cx, cy + r);
        cairo_close_path(k);
    };
    SoftShadow(cr, shape, 0, r * 0.08, r * 0.12, 0.4);
    shape(cr);
    SetLinear(cr, cx - r, cy - r, Lighter(c, 0.35), cx + r, cy + r, Darker(c, 0.25));
    cairo_fill(cr);
    // Facet edges: a line across the widest part, and a zigzag from the two upper corners through
    // that line to the bottom tip.
    cairo_move_to(cr, cx - r, cy - r * 0.35);
    cairo_line_to(cr, cx + r, cy - r * 0.35);
    cairo_move_to(cr, cx - r * 0.55, cy - r * 0.8);
    cairo_line_to(cr, cx - r * 0.3, cy - r * 0.35);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx + r * 0.3, cy - r * 0.35);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.8);
    Stroke(cr, Lighter(c, 0.6), r * 0.05, 0.8);
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.35);
    cairo_line_to(cr, cx - r * 0.55, cy - r * 0.8);
    cairo_line_to(cr, cx + r * 0.05, cy - r * 0.8);
    cairo_close_path(cr);
    Fill(cr, {1, 1, 1}, 0.35);
}

// The tile is s high and 0.8 s wide. Kind 0 shows a ring with a dot, kind 1 three bars in a fixed
// green, any other value a star.
void Tile(cairo_t* cr, double cx, double cy, double s, Rgb mark, int kind) {
    auto shape = [cx, cy, s](cairo_t* k) {
        RoundedRect(k, cx - s * 0.4, cy - s * 0.5, s * 0.8, s, s * 0.12);
    };
    SoftShadow(cr, shape, s * 0.06, s * 0.08, s * 0.08, 0.45);
    // A darker copy lowered by 0.06 s; the face drawn over it leaves a strip at the bottom that
    // reads as the tile's thickness.
    RoundedRect(cr, cx - s * 0.4, cy - s * 0.5 + s * 0.06, s * 0.8, s, s * 0.12);
    Fill(cr, Hex(0xC9BE9F));
    shape(cr);
    SetVertical(cr, cy - s * 0.5, Hex(0xFFFDF5), cy + s * 0.5, Hex(0xEDE4CC));
    cairo_fill(cr);
    if (kind == 0) {
        Circle(cr, cx, cy, s * 0.22);
        Stroke(cr, mark, s * 0.07);
        Circle(cr, cx, cy, s * 0.07);
        Fill(cr, mark);
    } else if (kind == 1) {
        for (int i = -1; i <= 1; ++i) {
            RoundedRect(cr, cx + i * s * 0.2 - s * 0.05, cy - s * 0.3, s * 0.1, s * 0.6, s * 0.05);
            Fill(cr, Hex(0x2E9E5A));
        }
    } else {
        StarPath(cr, cx, cy, s * 0.28, s * 0.12, 5, 0);
        Fill(cr, mark);
    }
}

void Card(cairo_t* cr, double cx, double cy, double s, double degrees, bool red, const char* index) {
    Saved saved(cr);
    // From here on the card's centre is the origin, so the shapes below ignore its place and tilt.
    // Positive degrees turn clockwise, because y grows downwards.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * kPi / 180);
    auto shape = [s](cairo_t* k) { RoundedRect(k, -s * 0.36, -s * 0.5, s * 0.72, s, s * 0.07); };
    SoftShadow(cr, shape, s * 0.03, s * 0.05, s * 0.06, 0.45);
    shape(cr);
    Fill(cr, {1, 1, 1});
    shape(cr);
    Stroke(cr, Hex(0xCFCABF), s * 0.012);
    const Rgb ink = red ? Hex(0xD62F3F) : Hex(0x262B38);
    Text(cr, index, -s * 0.2, -s * 0.34, s * 0.2, ink, 0);
    // A spade or a heart in the middle.
    Saved mid(cr);
    cairo_translate(cr, 0, s * 0.05);
    const double r = s * 0.16;
    // The same two mirrored curves make either suit, with the vertical signs flipped. For s = 100,
    // r is 16: the heart's tip is at 19.2 and its notch at -9.6, the spade's tip at -22.4 and its
    // notch at 8.
    cairo_move_to(cr, 0, red ? r * 1.2 : -r * 1.4);
    cairo_curve_to(cr, r * 2.0, red ? -r * 0.2 : r * 0.2, r * 0.9, red ? -r * 1.6 : r * 1.5, 0,
                   red ? -r * 0.6 : r * 0.5);
    cairo_curve_to(cr, -r * 0.9, red ? -r * 1.6 : r * 1.5, -r * 2.0, red ? -r * 0.2 : r * 0.2, 0,
                   red ? r * 1.2 : -r * 1.4);
    Fill(cr, ink);
    if (!red) {
        // The stem starts at 0.3 r, above the spade's notch at 0.5 r, so the two shapes overlap
        // without a gap.
        cairo_move_to(cr, 0, r * 0.3);
        cairo_line_to(cr, r * 0.45, r * 1.3);
        cairo_line_to(cr, -r * 0.45, r * 1.3);
        cairo_close_path(cr);
        Fill(cr, ink);
    }
}

// The game's illustration centred on (cx, cy), about `size` across.
void Illustration(cairo_t* cr, const Game& g, double cx, double cy, double size) {
    const double s = size;
    switch (g.art) {
        case Art::Gems:
            Gem(cr, cx - s * 0.3, cy + s * 0.12, s * 0.2, Hex(0x36C8F2));
            Gem(cr, cx + s * 0.3, cy + s * 0.12, s * 0.2, Hex(0x4CD964));
            // Drawn last so that the large gem overlaps its neighbours; it alone takes the game's
            // accent.
            Gem(cr, cx, cy - s * 0.08, s * 0.3, g.accent);
            for (int i = 0; i < 4; ++i) {
                // Four sparkles a quarter turn apart, turned by 0.5 radians so that none lies
                // straight above or beside the gems.
                const double a = i * kPi / 2 + 0.5;
                StarPath(cr, cx + std::cos(a) * s * 0.46, cy + std::sin(a) * s * 0.4, s * 0.045, s * 0.015,
                         4);
                Fill(cr, {1, 1, 1}, 0.9);
            }
            break;
        case Art::Tiles:
            Tile(cr, cx - s * 0.26, cy + s * 0.1, s * 0.36, Hex(0xD62F3F), 0);
            Tile(cr, cx + s * 0.26, cy + s * 0.1, s * 0.36, Hex(0x3A8DEB), 1);
            Tile(cr, cx, cy - s * 0.14, s * 0.4, g.accent, 2);
            break;
        case Art::Orchard: {
            cairo_rectangle(cr, cx - s * 0.06, cy, s * 0.12, s * 0.4);
            Fill(cr, Hex(0x7A4A24));
            auto crown = [cx, cy, s](cairo_t* k) {
                Circle(k, cx, cy - s * 0.12, s * 0.3);
                // Without a new sub-path cairo would join the end of one circle to the start of
                // the next with a line.
                cairo_new_sub_path(k);
                Circle(k, cx - s * 0.24, cy + s * 0.02, s * 0.2);
                cairo_new_sub_path(k);
                Circle(k, cx + s * 0.24, cy + s * 0.02, s * 0.2);
            };
            SoftShadow(cr, crown, 0, s * 0.03, s * 0.04, 0.35);
            crown(cr);
            SetVertical(cr, cy - s * 0.42, Hex(0x8EE05A), cy + s * 0.22, Hex(0x2F8A2E));
            cairo_fill(cr);
            const char* letters[] = {"W", "O", "R", "D"};
            const double spots[][2] = {{-0.2, -0.22}, {0.12, -0.3}, {0.26, -0.02}, {-0.08, 0.02}};
            // Letters and spots are read in pairs, so both arrays must keep as many entries as
            // this loop takes.
            for (int i = 0; i < 4; ++i) {
                const double ax = cx + spots[i][0] * s, ay = cy + spots[i][1] * s;
                Circle(cr, ax, ay, s * 0.085);
                SetRadial(cr, ax - s * 0.03, ay - s * 0.03, s * 0.1, Lighter(g.accent, 0.3),
                          Darker(g.accent, 0.2));
                cairo_fill(cr);
                Text(cr, letters[i], ax, ay, s * 0.09, {1, 1, 1}, 0);
            }
            break;
        }
        case Art::Spider: {
            Saved saved(cr);
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + std::cos(a) * s * 0.5, cy + std::sin(a) * s * 0.5);
            }
            for (int ring = 1; ring <= 3; ++ring) {
                // Nine steps for eight corners: the last falls on the first and closes the ring.
                // The radii 0.15, 0.30 and 0.45 s stay inside the spokes' 0.5 s.
                for (int i = 0; i <= 8; ++i) {
                    const double a = i * kPi / 4, r = s * 0.15 * ring;
                    if (i == 0)
                        cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
                    else
                        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
                }
            }
            // One stroke draws all the spokes and rings, which have gathered in a single path
            // since the case began.
            Stroke(cr, {1, 1, 1}, s * 0.012, 0.5);
            Card(cr, cx - s * 0.14, cy + s * 0.04, s * 0.5, -12, false, "K");
            Card(cr, cx + s * 0.14, cy + s * 0.02, s * 0.5, 10, true, "A");
            break;
        }
    }
}

void Button(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, const std::string& text) {
    // A corner radius of half the height gives the button round ends.
    auto shape = [cx, cy, w, h](cairo_t* k) { RoundedRect(k, cx - w / 2, cy - h / 2, w, h, h / 2); };
    SoftShadow(cr, shape, 0, h * 0.08, h * 0.1, 0.4);
    shape(cr);
    SetVertical(cr, cy - h / 2, Lighter(c, 0.2), cy + h / 2, Darker(c, 0.15));
    cairo_fill(cr);
    Text(cr, text, cx, cy, h * 0.42, {1, 1, 1}, w * 0.82, h * 0.04);
}

// The "Ad" mark in the top-left corner.
void AdBadge(cairo_t* cr, double x, double y, double h) {
    RoundedRect(cr, x, y, h * 1.5, h, h * 0.2);
    Fill(cr, {1, 1, 1}, 0.92);
    Text(cr, "Ad", x + h * 0.75, y + h / 2, h * 0.55, Hex(0x262B38), 0);
}

Image Icon(const Game& g, int side) {
    Image image(side, side);
    Context cr(image);
    const double s = side;
    RoundedRect(cr, 0, 0, s, s, s * 0.2);
    // Everything drawn after this stays inside the rounded square, so the corners are left
    // unpainted.
    cairo_clip(cr);
    Background(cr, g, s, s);
    Illustration(cr, g, s / 2, s * 0.52, s * 0.9);
    return image;
}

// A full-screen picture: the illustration, the title, the line and the call to action.
Image Poster(const Game& g, int w, int h, bool ad, const std::string& action) {
    Image image(w, h, true);
    Context cr(image);
    Background(cr, g, w, h);
    const bool portrait = h > w;
    // Sizes follow the shorter side, so 720x1280 and 1280x720 both start from a title size of
    // 86.4. Widths follow w, which differs between the two. A square picture takes the landscape
    // layout.
    const double unit = std::min(w, h);
    if (portrait) {
        Illustration(cr, g, w / 2.0, h * 0.36, unit * 0.85);
        Text(cr, g.title, w / 2.0, h * 0.66, unit * 0.12, {1, 1, 1}, w * 0.86, unit * 0.008);
        Text(cr, g.line, w / 2.0, h * 0.72, unit * 0.05, Lighter(g.accent, 0.55), w * 0.8);
        Button(cr, w / 2.0, h * 0.84, unit * 0.62, unit * 0.13, g.accent, action);
    } else {
        Illustration(cr, g, w * 0.3, h * 0.5, unit * 0.8);
        Text(cr, g.title, w * 0.72, h * 0.34, unit * 0.12, {1, 1, 1}, w * 0.46, unit * 0.008);
        Text(cr, g.line, w * 0.72, h * 0.47, unit * 0.055, Lighter(g.accent, 0.55), w * 0.44);
        Button(cr, w * 0.72, h * 0.68, unit * 0.6, unit * 0.14, g.accent, action);
    }
    if (ad) AdBadge(cr, unit * 0.03, unit * 0.03, unit * 0.06);
    return image;
}

Image Banner(const Game& g, int w, int h) {
    Image image(w, h, true);
    Context cr(image);
    cairo_rectangle(cr, 0, 0, w, h);
    SetLinear(cr, 0, 0, g.top, w, 0, g.bottom);
    cairo_fill(cr);
    // The illustration is 1.1 times as high as the strip, so its outer parts may be cut off by the
    // picture's edges.
    Illustration(cr, g, h * 1.05, h / 2.0, h * 1.1);
    // The words between the illustration and the button.
    const double left = h * 2.0, right = w - h * 2.3;
    // At 720x112 the words have 224 to 462.4, centred on 343.2, and the button starts at 479.2.
    // The width must stay above 4.3 h: Text takes a limit of zero or less as no limit.
    Text(cr, g.title, (left + right) / 2, h * 0.36, h * 0.3, {1, 1, 1}, right - left, 2);
    Text(cr, g.line, (left + right) / 2, h * 0.7, h * 0.18, Lighter(g.accent, 0.55), right - left);
    Button(cr, w - h * 1.2, h / 2.0, h * 1.9, h * 0.56, g.accent, "PLAY FREE");
    AdBadge(cr, 6, 6, h * 0.22);
    return image;
}

// Rounds every colour channel to a multiple of kColourStep: a few levels less in the gradients,
// a PNG several times smaller.
constexpr int kColourStep = 6;

// Changes the pixels in place, although the Image is const, because it writes through the
// surface's own memory. The flush before and the mark after are what cairo requires around such
// direct access.
void Posterize(const Image& image) {
    cairo_surface_t* surface = image.Surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.Height(); ++y) {
        // Rows are found by the stride, since cairo may pad a row beyond four bytes a pixel.
        unsigned char* row = data + y * stride;
        for (int x = 0; x < image.Width() * 4; ++x) {
            if (x % 4 == 3) continue;  // alpha stays
            // Adding half a step rounds to the nearest multiple: 100 becomes 102, 98 becomes 96,
            // and 255 becomes 258, which the next line caps.
            const int level = (row[x] + kColourStep / 2) / kColourStep * kColourStep;
            // The index leads to the alpha byte of the same pixel: byte 5 looks at byte 7.
            // Premultiplied colours may not exceed their alpha, and the cap also keeps 258 from
            // wrapping round in a byte.
            row[x] = static_cast<unsigned char>(std::min(level, int(row[x + (3 - x % 4)])));
        }
    }
    cairo_surface_mark_dirty(surface);
}

std::string Write(const Image& image, const std::filesystem::path& path) {
    Posterize(image);
    std::error_code error;
    // The error is not reported here; if the folder could not be made, the write below fails and
    // names the path.
    std::filesystem::create_directories(path.parent_path(), error);
    return image.WritePng(path) ? std::string() : "cannot write " + path.string();
}

}  // namespace

std::string WriteAdSamples(const std::filesystem::path& dir) {
    std::vector<std::pair<Image, std::filesystem::path>> out;
    for (const Game& g : kGames) {
        const std::string stem = g.file;
        out.emplace_back(Icon(g, 192), dir / "selfad/icons" / (stem + ".png"));
        out.emplace_back(Poster(g, 720, 1280, false, "PLAY FREE"),
                         dir / "selfad/pictures" / (stem + "_portrait.png"));
        out.emplace_back(Poster(g, 1280, 720, false, "PLAY FREE"),
                         dir / "selfad/pictures" / (stem + "_landscape.png"));
    }
    const std::filesystem::path creatives = dir / "ads/creatives";
    out.emplace_back(Banner(kGames[0], 720, 112), creatives / "banner_1.png");
    out.emplace_back(Banner(kGames[1], 720, 112), creatives / "banner_2.png");
    out.emplace_back(Poster(kGames[2], 720, 1280, true, "INSTALL NOW"),
                     creatives / "interstitial_1_portrait.png");
    out.emplace_back(Poster(kGames[2], 1280, 720, true, "INSTALL NOW"),
                     creatives / "interstitial_1_landscape.png");
    out.emplace_back(Poster(kGames[0], 720, 1280, true, "PLAY FREE"),
                     creatives / "interstitial_2_portrait.png");
    out.emplace_back(Poster(kGames[0], 1280, 720, true, "PLAY FREE"),
                     creatives / "interstitial_2_landscape.png");
    out.emplace_back(Poster(kGames[1], 720, 1280, true, "TRY IT FREE"),
                     creatives / "rewarded_1_portrait.png");
    out.emplace_back(Poster(kGames[1], 1280, 720, true, "TRY IT FREE"),
                     creatives / "rewarded_1_landscape.png");
    // Files written before a failure stay on disk.
    for (const auto& [image, path] : out)
        if (std::string error = Write(image, path); !error.empty()) return error;
    return {};
}

}  // namespace artgen
