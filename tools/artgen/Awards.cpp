// Daily-challenge and reward pictures: day cells, crowns, medals, stars, the gift box, the banner.
#include <cmath>
#include <numbers>

#include "Catalogue.h"
#include "Glyphs.h"
#include "Image.h"
#include "Palette.h"

namespace artgen {

namespace {

namespace p = palette;
constexpr double kPi = std::numbers::pi;
const std::string kCommon = "UI/Common";

// Three shades of one metal. The drawing functions take a Metal, so one shape serves gold,
// platinum, silver, bronze and the grey of things not yet earned.
struct Metal {
    Rgb light, mid, deep;
};

constexpr Metal kGoldMetal{p::kGoldLight, p::kGold, p::kGoldDeep};
constexpr Metal kPlatinumMetal{Hex(0xF2FBFF), p::kPlatinum, p::kPlatinumDeep};
constexpr Metal kSilverMetal{Hex(0xF4F7FA), p::kSilver, p::kSilverDeep};
constexpr Metal kBronzeMetal{Hex(0xF6C39A), p::kBronze, p::kBronzeDeep};
constexpr Metal kOffMetal{Hex(0xE3E6EA), Hex(0xC6CBD2), Hex(0xA1A8B3)};

void Jewel(cairo_t* cr, double x, double y, double r, Rgb c) {
    Circle(cr, x, y, r);
    // The light spot lies up and to the left of the centre, which makes the flat circle look
    // round.
    SetRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.3, Lighter(c, 0.5), c);
    cairo_fill(cr);
}

// The crown's outline within its 56x48 picture. Crown lays it three times: for the shadow, the
// fill and the final edge.
void CrownShape(cairo_t* cr) {
    cairo_move_to(cr, 9, 40);
    cairo_line_to(cr, 5, 14);
    cairo_line_to(cr, 17, 24);
    cairo_line_to(cr, 28, 7);
    cairo_line_to(cr, 39, 24);
    cairo_line_to(cr, 51, 14);
    cairo_line_to(cr, 47, 40);
    cairo_close_path(cr);
}

void Crown(cairo_t* cr, const Metal& m, bool jewels) {
    SoftShadow(cr, CrownShape, 0, 2, 2, 0.35);
    CrownShape(cr);
    SetVertical(cr, 7, m.light, 40, m.deep);
    cairo_fill(cr);
    // The band covers the crown's lower edge at y = 40, reaching from 36 to 44.
    RoundedRect(cr, 8, 36, 40, 8, 3);
    SetVertical(cr, 36, m.mid, 44, m.deep);
    cairo_fill(cr);
    // These are the three upper points of CrownShape; if the outline moves, the balls must move
    // with it.
    for (auto [x, y] : {std::pair{5.0, 14.0}, {28.0, 7.0}, {51.0, 14.0}}) {
        Circle(cr, x, y, 3.4);
        SetVertical(cr, y - 3, m.light, y + 3, m.mid);
        cairo_fill(cr);
    }
    if (jewels) {
        Jewel(cr, 28, 30, 4, p::kRed);
        Jewel(cr, 16, 32, 2.6, p::kBlue);
        Jewel(cr, 40, 32, 2.6, p::kBlue);
    } else {
        Circle(cr, 28, 30, 3.8);
        Fill(cr, m.deep, 0.6);
    }
    // The fills have used up the path, so the outline is laid again. Drawn last, its edge runs
    // over the band.
    CrownShape(cr);
    Stroke(cr, m.deep, 1, 0.5);
}

// The label is drawn when star is false; with a star it is ignored, and the callers pass an empty
// one.
void Medal(cairo_t* cr, const Metal& m, const char* label, bool star, Rgb ribbon) {
    // The ribbon comes first so that the disc hides its lower ends. Each band runs past the
    // middle, from x = 12 or 48 at the top to the other side of 30, so the two cross; the right
    // one is darker to keep them apart.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 30 + side * 4, 34);
        cairo_line_to(cr, 30 + side * 18, 4);
        cairo_line_to(cr, 30 + side * 8, 4);
        cairo_line_to(cr, 30 - side * 4, 26);
        cairo_close_path(cr);
        Fill(cr, side < 0 ? ribbon : Darker(ribbon, 0.18));
    }
    SoftShadow(
        cr, [](cairo_t* c) { Circle(c, 30, 44, 20); }, 0, 2, 2, 0.35);
    Circle(cr, 30, 44, 20);
    SetVertical(cr, 24, m.light, 64, m.deep);
    cairo_fill(cr);
    // This circle is shaded the other way, dark at the top. The smaller one over it leaves a ring
    // 1.5 wide, which looks like a groove between rim and centre.
    Circle(cr, 30, 44, 15.5);
    SetVertical(cr, 28, m.deep, 60, m.light);
    cairo_fill(cr);
    Circle(cr, 30, 44, 14);
    SetVertical(cr, 30, m.mid, 58, m.light);
    cairo_fill(cr);
    if (star) {
        StarPath(cr, 30, 45, 10, 4.2, 5);
        Fill(cr, m.deep);
    } else {
        SetColor(cr, Darker(m.deep, 0.15));
        StrokeText(cr, label, 30, 44, 12, 0.19, 20);
    }
}

void Star(cairo_t* cr, bool on) {
    auto shape = [](cairo_t* c) { StarPath(c, 24, 25.5, 21, 9.5, 5); };
    if (on) SoftShadow(cr, shape, 0, 1.5, 1.5, 0.3);
    shape(cr);
    if (on)
        SetVertical(cr, 4, p::kGoldLight, 46, p::kGoldDeep);
    else
        SetVertical(cr, 4, Hex(0xDADDE2), 46, Hex(0xB3B8C0));
    // Keeps the path, so the stroke below edges the same star.
    cairo_fill_preserve(cr);
    // Round joins stop the edge from jutting out beyond the star's sharp tips.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Stroke(cr, on ? p::kGoldDeep : Hex(0xA3A8B0), 1.5);
}

void Box(cairo_t* cr, double x, double y, double w, double h, Rgb face) {
    RoundedRect(cr, x, y, w, h, 4);
    SetVertical(cr, y, Lighter(face, 0.12), y + h, Darker(face, 0.15));
    cairo_fill(cr);
}

void Gift(cairo_t* cr, bool open) {
    constexpr Rgb kBox = Hex(0xE0405A), kRibbon = p::kGold;
    SoftShadow(
        cr, [](cairo_t* c) { RoundedRect(c, 18, 44, 60, 46, 4); }, 0, 3, 3, 0.35);
    if (open) {
        // The glow is painted before the box, so the box stands in front of it; it fades to
        // nothing 44 units from (48, 40).
        SetRadial(cr, 48, 40, 44, p::kGoldLight, p::kGoldLight, 0.9, 0.0);
        cairo_paint(cr);
        for (int i = 0; i < 5; ++i) {
            // Five sparkles fan out about straight up, 0.42 radians apart. The middle one, i = 2,
            // lands at (48, 12).
            const double a = -kPi / 2 + (i - 2) * 0.42;
            StarPath(cr, 48 + 34 * std::cos(a), 42 + 30 * std::sin(a), 5, 2, 4);
            Fill(cr, {1, 1, 1}, 0.95);
        }
    }
    Box(cr, 18, 44, 60, 46, kBox);
    cairo_rectangle(cr, 43, 44, 10, 46);
    Fill(cr, kRibbon);
    Saved s(cr);
    if (open) {
        // Tilts the lid counterclockwise by 0.45 radians, so its right end lifts. The point (30,
        // 26) of the lid lands on (30, 30), and the code below draws the lid with the same
        // coordinates whether open or closed.
        cairo_translate(cr, 30, 30);
        cairo_rotate(cr, -0.45);
        cairo_translate(cr, -30, -26);
    }
    // The lid is wider than the box and reaches from 30 to 46, over the box's top edge at 44.
    Box(cr, 13, 30, 70, 16, Lighter(kBox, 0.08));
    cairo_rectangle(cr, 43, 30, 10, 16);
    Fill(cr, kRibbon);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 48, 30);
        cairo_curve_to(cr, 48 + side * 8, 12, 48 + side * 24, 14, 48 + side * 16, 30);
        cairo_close_path(cr);
        Fill(cr, Darker(kRibbon, 0.05));
    }
    // The knot goes on last to cover the place where the two loops meet.
    Circle(cr, 48, 29, 4);
    Fill(cr, p::kGoldDeep);
}

enum class Day { Future, Before, Selected };

void DayCell(cairo_t* cr, Day day) {
    const double w = 74, h = 64;
    if (day == Day::Selected) {
        // A selected day is a ring with no face, so that it can lie over a cell of either other
        // kind without hiding it.
        Glow(
            cr, [&](cairo_t* c) { RoundedRect(c, 4, 4, w - 8, h - 8, 12); }, 4, 3, p::kHint, 0.8);
        RoundedRect(cr, 4, 4, w - 8, h - 8, 12);
        Stroke(cr, p::kOrange, 3.5);
        return;
    }
    RoundedRect(cr, 4, 4, w - 8, h - 8, 12);
    if (day == Day::Before)
        SetVertical(cr, 4, p::kPanel, h - 4, Hex(0xE9EEF5));
    else
        SetVertical(cr, 4, Hex(0xEEF0F3), h - 4, Hex(0xE2E5EA), 0.6);
    cairo_fill(cr);
    if (day == Day::Before) {
        // Half a unit further in than the face, so the line, one unit wide, covers 4 to 5 and
        // stays within the cell.
        RoundedRect(cr, 4.5, 4.5, w - 9, h - 9, 11.5);
        Stroke(cr, p::kPanelLine, 1);
    }
}

// Straight edges so that the middle can stretch.
void Banner(cairo_t* cr) {
    constexpr double w = 300;
    for (double side : {-1.0, 1.0}) {
        // The outer edge of a tail. The left tail spans 8 to 60 with its notch at 22, the right
        // one 292 to 240 with its notch at 278. Both end where the 60-unit slices given in
        // AddAwards end, so stretching the middle leaves them alone.
        const double x = side < 0 ? 8 : w - 8;
        cairo_move_to(cr, x, 22);
        cairo_line_to(cr, x - side * 52, 22);
        cairo_line_to(cr, x - side * 52, 66);
        cairo_line_to(cr, x, 66);
        cairo_line_to(cr, x - side * 14, 44);
        cairo_close_path(cr);
        Fill(cr, p::kRedDeep);
    }
    SoftShadow(
        cr, [&](cairo_t* c) { cairo_rectangle(c, 34, 10, w - 68, 46); }, 0, 3, 3, 0.35);
    // The body starts at 34, over the inner part of the tails, so they seem to come from behind
    // it.
    cairo_rectangle(cr, 34, 10, w - 68, 46);
    SetVertical(cr, 10, Lighter(p::kRed, 0.15), 56, p::kRedDeep);
    cairo_fill(cr);
    for (double y : {15.0, 51.0}) {
        cairo_move_to(cr, 40, y);
        cairo_line_to(cr, w - 40, y);
    }
    Stroke(cr, p::kGoldLight, 1.5, 0.8);
}

void Rays(cairo_t* cr) {
    constexpr double c = 100;
    for (int i = 0; i < 16; ++i) {
        // A ray starts every 22.5 degrees and is 11.25 wide, so rays and gaps are equal.
        const double a = i * 2 * kPi / 16;
        // Starting at the centre lets cairo draw the ray's first side as the line to the start of
        // the arc.
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, 100, a, a + kPi / 16);
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, 100);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.55);
    // The colour stays the same and the alpha alone drops to 0, so the rays fade out at the rim
    // without changing tint.
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0.0);
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so ours can be dropped before the fill.
    cairo_pattern_destroy(g);
    cairo_fill(cr);
}

void WandBig(cairo_t* cr) {
    Saved s(cr);
    SoftShadow(
        cr, [](cairo_t* c) { RoundedRect(c, 10, 48, 44, 9, 4.5); }, 0, 2, 2, 0.3);
    // The wand is drawn lying flat about (32, 40) and turned 45 degrees, its gold end up to the
    // right. That end reaches about (44.7, 27.3), where the star covers it.
    cairo_translate(cr, 32, 40);
    cairo_rotate(cr, -kPi / 4);
    RoundedRect(cr, -26, -4.5, 44, 9, 4.5);
    SetVertical(cr, -4.5, Hex(0x5A4A8C), 4.5, Hex(0x2E2450));
    cairo_fill(cr);
    RoundedRect(cr, 8, -4.5, 10, 9, 3);
    Fill(cr, p::kGoldLight);
    // Clears the whole transform, including the scale from units to pixels, which the next line
    // puts back. It relies on the picture having been given that scale and no offset.
    cairo_identity_matrix(cr);
    cairo_scale(cr, kPixelsPerUnit, kPixelsPerUnit);
    StarPath(cr, 48, 16, 13, 5.5, 5, 0.2);
    SetVertical(cr, 3, p::kGoldLight, 29, p::kGold);
    cairo_fill(cr);
    for (auto [x, y, r] : {std::tuple{22.0, 12.0, 5.0}, {56.0, 40.0, 4.0}, {36.0, 5.0, 3.0}}) {
        StarPath(cr, x, y, r, r * 0.35, 4);
        Fill(cr, p::kGoldLight);
    }
}

}  // namespace

// Each entry gives folder, name, size in units, drawing function and description. The drawing
// functions use fixed coordinates, so a size changed here does not scale the picture: the shape
// has to be redrawn to match.
void AddAwards(Catalogue& catalogue) {
    catalogue.Add({kCommon, "crown", 56, 48, [](cairo_t* cr) { Crown(cr, kGoldMetal, true); },
                   "gold crown: a solved daily day"});
    catalogue.Add({kCommon, "crown_platinum", 56, 48, [](cairo_t* cr) { Crown(cr, kPlatinumMetal, true); },
                   "platinum crown: the best-scored day of the month"});
    catalogue.Add({kCommon, "crown_off", 56, 48, [](cairo_t* cr) { Crown(cr, kOffMetal, false); },
                   "grey crown: an unsolved day"});
    catalogue.Add({kCommon, "medal_bronze", 60, 66,
                   [](cairo_t* cr) { Medal(cr, kBronzeMetal, "10", false, p::kBlue); },
                   "bronze medal: 10 days"});
    catalogue.Add({kCommon, "medal_silver", 60, 66,
                   [](cairo_t* cr) { Medal(cr, kSilverMetal, "20", false, p::kPurple); },
                   "silver medal: 20 days"});
    catalogue.Add({kCommon, "medal_gold", 60, 66,
                   [](cairo_t* cr) { Medal(cr, kGoldMetal, "", true, p::kRed); },
                   "gold medal: every day of the month"});
    catalogue.Add({kCommon, "medal_off", 60, 66,
                   [](cairo_t* cr) { Medal(cr, kOffMetal, "", true, p::kGrey); },
                   "grey medal: not reached yet"});
    catalogue.Add(
        {kCommon, "star_on", 48, 48, [](cairo_t* cr) { Star(cr, true); }, "gold star (rating, record)"});
    catalogue.Add({kCommon, "star_off", 48, 48, [](cairo_t* cr) { Star(cr, false); }, "grey star"});
    catalogue.Add({kCommon, "gift_closed", 96, 96, [](cairo_t* cr) { Gift(cr, false); }, "gift box, closed"});
    catalogue.Add(
        {kCommon, "gift_open", 96, 96, [](cairo_t* cr) { Gift(cr, true); }, "gift box, opened and shining"});
    catalogue.Add({kCommon, "day_cell", 74, 64, [](cairo_t* cr) { DayCell(cr, Day::Future); },
                   "calendar day cell, a day after today"});
    catalogue.Add({kCommon, "day_cell_before", 74, 64, [](cairo_t* cr) { DayCell(cr, Day::Before); },
                   "calendar day cell, today or earlier (playable)"});
    catalogue.Add({kCommon, "day_cell_selected", 74, 64, [](cairo_t* cr) { DayCell(cr, Day::Selected); },
                   "selection ring drawn over the chosen day cell"});
    catalogue.AddSliced(
        {kCommon, "banner_ribbon", 300, 76, Banner, "red ribbon banner for titles (win screen)"}, 60, 20, 60,
        20);
    catalogue.Add({kCommon, "light_rays", 200, 200, Rays, "soft light rays behind a reward"});
    catalogue.Add({kCommon, "magic_wand", 64, 64, WandBig, "coloured magic wand (rewards, wand dialogs)"});
}

}  // namespace artgen
