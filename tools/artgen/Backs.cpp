// Card backs: a white rim around a patterned field, one pattern and colour set per back.
#include <cmath>
#include <numbers>
#include <vector>

#include "CardArt.h"
#include "CardLayout.h"
#include "Catalogue.h"
#include "Image.h"
#include "Palette.h"

namespace artgen {

namespace {

namespace p = palette;

// The rim is the strip of plate left visible on each side. The field inside is 84 by 120 units
// with its centre at (42, 60), and the patterns draw in field coordinates.
constexpr double kRim = 5;
constexpr double kFieldW = kCardWidth - 2 * kRim;
constexpr double kFieldH = kCardHeight - 2 * kRim;
constexpr double kCx = kFieldW / 2;
constexpr double kCy = kFieldH / 2;
constexpr double kPi = std::numbers::pi;

// The gradient runs from light to deep; ink colours the pattern lines and also the medallion's
// rings and symbol.
struct Colours {
    Rgb light, deep, ink;  // field gradient, pattern colour
};

using Pattern = void (*)(cairo_t*, const Colours&);

// Pattern lines keep butt caps so they meet the field edges cleanly.
void StrokePattern(cairo_t* cr, Rgb c, double alpha, double width) {
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    // Stroking also empties the current path, so the caller can start its next shape at once.
    cairo_stroke(cr);
}

void Lattice(cairo_t* cr, const Colours& c) {
    // The lines run at 45 degrees, so they start a full field height to the left to reach the
    // lower and upper left corners. The parts outside the field are cut off by the clip set in
    // DrawBack.
    for (double d = -kFieldH; d < kFieldW + kFieldH; d += 9) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kFieldH, kFieldH);
        cairo_move_to(cr, d, kFieldH);
        cairo_line_to(cr, d + kFieldH, 0);
    }
    StrokePattern(cr, c.ink, 0.28, 1.1);
    // Odd rows shift by half a step, 4.5. The test with fmod is exact because y is always a whole
    // multiple of 9.
    for (double y = 0; y <= kFieldH + 9; y += 9)
        for (double x = std::fmod(y / 9, 2) == 0 ? 0 : 4.5; x <= kFieldW + 9; x += 9) {
            cairo_move_to(cr, x, y - 2.2);
            cairo_line_to(cr, x + 2.2, y);
            cairo_line_to(cr, x, y + 2.2);
            cairo_line_to(cr, x - 2.2, y);
            cairo_close_path(cr);
        }
    Fill(cr, c.ink, 0.5);
}

void Frames(cairo_t* cr, const Colours& c) {
    for (int i = 0; i < 9; ++i) {
        // The last frame has inset 3 + 8 * 4.6 = 39.8, which leaves a width of 4.4. A tenth would
        // have inset 44.4 and a negative width, so the count and the step must change together.
        const double inset = 3 + i * 4.6;
        RoundedRect(cr, inset, inset, kFieldW - 2 * inset, kFieldH - 2 * inset, 5);
        StrokePattern(cr, c.ink, i % 2 == 0 ? 0.45 : 0.2, i % 2 == 0 ? 1.4 : 0.8);
    }
}

void Stars(cairo_t* cr, const Colours& c) {
    int row = 0;
    for (double y = 5; y < kFieldH; y += 11, ++row)
        for (double x = row % 2 == 0 ? 6 : 12; x < kFieldW; x += 12) {
            StarPath(cr, x, y, 3.2, 1.35, 5);
            // The stagger repeats every two rows and the brightness every three, so the full
            // arrangement repeats after six rows.
            Fill(cr, c.ink, row % 3 == 0 ? 0.9 : 0.55);
        }
}

void Dots(cairo_t* cr, const Colours& c) {
    int row = 0;
    // The loops run 4 units past the field so that cut dots fill the right and bottom edges
    // instead of a bare strip.
    for (double y = 3; y < kFieldH + 4; y += 7, ++row)
        for (double x = row % 2 == 0 ? 3 : 6.5; x < kFieldW + 4; x += 7) Circle(cr, x, y, 2.0);
    Fill(cr, c.ink, 0.35);
}

void Waves(cairo_t* cr, const Colours& c) {
    for (double y = -4; y < kFieldH + 6; y += 6) {
        cairo_move_to(cr, 0, y);
        // The sine makes two full periods over the 84 units and is back at zero at the right edge.
        // Steps of one unit are short enough for the straight pieces to read as a curve.
        for (double x = 0; x <= kFieldW; x += 1)
            cairo_line_to(cr, x, y + 2.2 * std::sin(x / kFieldW * 4 * kPi));
    }
    StrokePattern(cr, c.ink, 0.4, 1.4);
}

void Sunburst(cairo_t* cr, const Colours& c) {
    constexpr int kRays = 28;
    // Taking every second ray gives 14 wedges of about 12.9 degrees with equal gaps. An odd kRays
    // would put two filled wedges side by side.
    for (int i = 0; i < kRays; i += 2) {
        const double a0 = i * 2 * kPi / kRays, a1 = (i + 1) * 2 * kPi / kRays;
        cairo_move_to(cr, kCx, kCy);
        // The corners are about 73 units from the centre, so a reach of 120 puts the straight
        // outer ends of the wedges well outside the clip.
        cairo_line_to(cr, kCx + 120 * std::cos(a0), kCy + 120 * std::sin(a0));
        cairo_line_to(cr, kCx + 120 * std::cos(a1), kCy + 120 * std::sin(a1));
        cairo_close_path(cr);
    }
    Fill(cr, c.ink, 0.22);
    // The glow fades to nothing at radius 60, so painting the whole field adds no colour beyond
    // that.
    SetRadial(cr, kCx, kCy, 60, c.ink, c.ink, 0.35, 0.0);
    cairo_paint(cr);
}

void Scallops(cairo_t* cr, const Colours& c) {
    constexpr double r = 7;
    int row = 0;
    // Rows run from bottom to top, so each row covers part of the upper side of the row drawn
    // before it. Here the order of drawing makes the scales, and for that reason each circle is
    // filled and outlined before the next.
    for (double y = kFieldH + r; y > -r; y -= r, ++row)
        for (double x = row % 2 == 0 ? 0 : r; x < kFieldW + 2 * r; x += 2 * r) {
            Circle(cr, x, y, r);
            SetColor(cr, row % 2 == 0 ? c.deep : Mix(c.deep, c.light, 0.5));
            // The path is kept after the fill because the outline below strokes the same circle.
            cairo_fill_preserve(cr);
            StrokePattern(cr, c.ink, 0.85, 0.8);
            for (double k : {0.66, 0.33}) {
                cairo_arc(cr, x, y, r * k, kPi, 2 * kPi);
                StrokePattern(cr, c.ink, 0.5, 0.6);
            }
        }
}

void Rosettes(cairo_t* cr, const Colours& c) {
    constexpr double r = 8;
    int row = 0;
    // The row step of 0.866 * r is the height of an equilateral triangle with side r. With the
    // half-step shift, every circle of radius r / 2 just touches its six neighbours.
    for (double y = 0; y < kFieldH + r; y += r * 0.866, ++row)
        for (double x = row % 2 == 0 ? 0 : r / 2; x < kFieldW + r; x += r) Circle(cr, x, y, r / 2);
    StrokePattern(cr, c.ink, 0.45, 0.9);
}

void Honeycomb(cairo_t* cr, const Colours& c) {
    constexpr double r = 5.5;
    const double w = r * std::sqrt(3.0);
    int row = 0;
    // Hexagons standing on a corner are r * sqrt(3) wide and interlock at a row step of 1.5 * r,
    // with odd rows moved by half a width.
    for (double y = 0; y < kFieldH + r; y += r * 1.5, ++row)
        for (double x = row % 2 == 0 ? 0 : w / 2; x < kFieldW + w; x += w) {
            // This drops the current point left by the previous hexagon; otherwise the first
            // line_to would draw a line across from it.
            cairo_new_sub_path(cr);
            for (int k = 0; k < 6; ++k) {
                const double a = kPi / 6 + k * kPi / 3;
                // Drawing the corners 0.6 short leaves the walls of neighbouring cells about 1.04
                // apart, so strokes of width 1.0 do not run together.
                cairo_line_to(cr, x + (r - 0.6) * std::cos(a), y + (r - 0.6) * std::sin(a));
            }
            cairo_close_path(cr);
        }
    StrokePattern(cr, c.ink, 0.4, 1.0);
}

void Tartan(cairo_t* cr, const Colours& c) {
    for (double x = 2; x < kFieldW; x += 14) {
        cairo_rectangle(cr, x, 0, 6, kFieldH);
        cairo_rectangle(cr, 0, x, kFieldW, 6);
    }
    for (double x = 2; x < kFieldH; x += 14) cairo_rectangle(cr, 0, x, kFieldW, 6);
    Fill(cr, c.deep, 0.35);
    // The thin lines fall in the gaps: one band covers 2 to 8, the next 16 to 22, and the line
    // sits at 10.5. The loop serves both directions, so it runs to the greater length and the clip
    // removes the upright lines beyond the field width.
    for (double x = 10.5; x < kFieldH; x += 14) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, kFieldH);
        cairo_move_to(cr, 0, x);
        cairo_line_to(cr, kFieldW, x);
    }
    StrokePattern(cr, c.ink, 0.6, 0.8);
}

void Checks(cairo_t* cr, const Colours& c) {
    constexpr double s = 7;
    // The field holds exactly 12 columns of 7 units but 17.1 rows, so the eighteenth row is cut by
    // the clip.
    for (int j = 0; j * s < kFieldH; ++j)
        for (int i = 0; i * s < kFieldW; ++i)
            if ((i + j) % 2 == 0) cairo_rectangle(cr, i * s, j * s, s, s);
    Fill(cr, c.ink, 0.16);
}

// A round medallion in the middle of the field, holding a symbol.
enum class Emblem { None, Spade, Heart, Crown, Star };

// Expects field coordinates and an empty path, both arranged by DrawBack. Each case of the switch
// only builds a path, so the symbols share the one gradient fill at the end.
void Medallion(cairo_t* cr, const Colours& c, Emblem emblem) {
    if (emblem == Emblem::None) return;
    SoftShadow(
        cr, [](cairo_t* s) { Circle(s, kCx, kCy, 20); }, 0, 1, 2, 0.35);
    Circle(cr, kCx, kCy, 20);
    SetVertical(cr, kCy - 20, Lighter(c.deep, 0.15), kCy + 20, Darker(c.deep, 0.25));
    cairo_fill(cr);
    Circle(cr, kCx, kCy, 17.5);
    StrokePattern(cr, c.ink, 0.9, 1.4);
    Circle(cr, kCx, kCy, 20);
    StrokePattern(cr, c.ink, 0.6, 0.8);
    switch (emblem) {
        case Emblem::Spade:
            PipPath(cr, Suit::Spades, kCx, kCy, 20);
            break;
        case Emblem::Heart:
            PipPath(cr, Suit::Hearts, kCx, kCy + 0.5, 19);
            break;
        case Emblem::Star:
            StarPath(cr, kCx, kCy + 1, 11, 4.6, 5);
            break;
        case Emblem::Crown:
            cairo_move_to(cr, kCx - 10, kCy + 6);
            cairo_line_to(cr, kCx - 11, kCy - 6);
            cairo_line_to(cr, kCx - 5, kCy - 1);
            cairo_line_to(cr, kCx, kCy - 9);
            cairo_line_to(cr, kCx + 5, kCy - 1);
            cairo_line_to(cr, kCx + 11, kCy - 6);
            cairo_line_to(cr, kCx + 10, kCy + 6);
            cairo_close_path(cr);
            break;
        case Emblem::None:
            break;
    }
    // The gradient spans 10 units either side of the centre, so symbols of differing height are
    // lit alike.
    SetVertical(cr, kCy - 10, Lighter(c.ink, 0.3), kCy + 10, c.ink);
    cairo_fill(cr);
}

// One row of the table of backs; DrawBack combines the parts, so a pattern can be reused with
// other colours and another emblem.
struct Design {
    Colours colours;
    Pattern pattern;
    Emblem emblem;
    const char* about;
};

// The plate is drawn in card coordinates first, then everything moves to the field's origin.
// Pattern, light and medallion are painted inside the clip in that order, and the border comes
// last so that nothing covers it.
void DrawBack(cairo_t* cr, const Design& d) {
    DrawPlate(cr);
    Saved s(cr);
    cairo_translate(cr, kRim, kRim);
    RoundedRect(cr, 0, 0, kFieldW, kFieldH, 4.5);
    // Clipping consumes the path, so a copy is kept for the border.
    cairo_path_t* field = cairo_copy_path(cr);
    cairo_clip(cr);
    SetLinear(cr, 0, 0, d.colours.light, kFieldW * 0.4, kFieldH, d.colours.deep);
    cairo_paint(cr);
    d.pattern(cr, d.colours);
    // Clears whatever path a pattern may have left, so that it cannot join the medallion or the
    // border.
    cairo_new_path(cr);
    // A soft light from the top left, then the medallion.
    SetRadial(cr, kFieldW * 0.25, kFieldH * 0.15, kFieldH * 0.9, {1, 1, 1}, {1, 1, 1}, 0.16, 0.0);
    cairo_paint(cr);
    Medallion(cr, d.colours, d.emblem);
    // With the clip still on, the half of the border line outside the field, 0.4 units, would be
    // cut away. The reset also lifts a clip set by the caller, not just the one made here.
    cairo_reset_clip(cr);
    cairo_append_path(cr, field);
    cairo_path_destroy(field);
    SetColor(cr, Darker(d.colours.deep, 0.3), 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Its order sets the numbers in the sprite names; add new designs at the end.
const std::vector<Design>& Designs() {
    static const std::vector<Design> designs = {
        {{Hex(0x3C8CE6), Hex(0x1D4FA8), Hex(0xFFFFFF)},
         Lattice,
         Emblem::None,
         "classic blue lattice (default)"},
        {{Hex(0xE24A55), Hex(0x9E1C2C), Hex(0xFFFFFF)}, Lattice, Emblem::None, "red lattice"},
        {{Hex(0x2FA765), Hex(0x15663C), Hex(0xE9F7C9)},
         Frames,
         Emblem::Spade,
         "green frames, spade medallion"},
        {{Hex(0x2D3F78), Hex(0x141C3C), p::kGold}, Stars, Emblem::None, "navy with gold stars"},
        {{Hex(0x9B6BE0), Hex(0x5A2FA0), Hex(0xFFFFFF)}, Dots, Emblem::Heart, "purple dots, heart medallion"},
        {{Hex(0x2EC2B5), Hex(0x137A7A), Hex(0xFFFFFF)}, Waves, Emblem::None, "teal waves"},
        {{Hex(0xFFB347), Hex(0xE0641A), Hex(0xFFF3D6)},
         Sunburst,
         Emblem::Star,
         "orange sunburst, star medallion"},
        {{Hex(0x2A2F3A), Hex(0x12151C), p::kGold}, Scallops, Emblem::None, "black and gold scallops"},
        {{Hex(0xF58BB0), Hex(0xC9407A), Hex(0xFFFFFF)},
         Rosettes,
         Emblem::Heart,
         "pink rosettes, heart medallion"},
        {{Hex(0x8B95A6), Hex(0x4B5566), Hex(0xFFFFFF)}, Honeycomb, Emblem::None, "grey honeycomb"},
        {{Hex(0xC23A3A), Hex(0x6E1520), p::kGoldLight}, Tartan, Emblem::None, "red tartan"},
        {{Hex(0x23263A), Hex(0x0E0F18), p::kGold}, Checks, Emblem::Crown, "black checks, crown medallion"},
        {{Hex(0x4FB0F0), Hex(0x2565B8), Hex(0xFFFFFF)},
         Rosettes,
         Emblem::Star,
         "sky-blue rosettes, star medallion"},
        {{Hex(0x3A7D5A), Hex(0x1B3F2E), p::kGoldLight},
         Scallops,
         Emblem::Spade,
         "green and gold scallops, spade medallion"},
    };
    return designs;
}

}  // namespace

void AddBacks(Catalogue& catalogue) {
    const std::vector<Design>& designs = Designs();
    for (size_t i = 0; i < designs.size(); ++i) {
        // The lambda takes its own copy of the design, so it does not depend on the loop index.
        catalogue.Add({"UI/Backs", "Card-Back-BG-" + TwoDigits(static_cast<int>(i) + 1), kCardWidth,
                       kCardHeight, [d = designs[i]](cairo_t* cr) { DrawBack(cr, d); },
                       std::string("card back: ") + designs[i].about});
    }
}

}  // namespace artgen
