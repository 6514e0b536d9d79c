// The jacks, queens and kings: a flat-vector half figure per rank and suit, drawn in a figure space
// 100 wide and 140 tall, framed full-length for style 0 and as a bust for style 1.
#include <cmath>
#include <numbers>

#include "CardArt.h"
#include "CardLayout.h"
#include "Catalogue.h"
#include "Image.h"
#include "Palette.h"

namespace artgen {

namespace {

namespace p = palette;
constexpr double kPi = std::numbers::pi;

enum class Item { Sword, Axe, Sceptre, Orb, Rose, Fan, Spear, Halberd, Staff };

// The choices that vary by rank and suit; the drawing functions read colours from here instead of
// testing the suit again.
struct Look {
    Rgb robe, accent, hair, backdrop;
    Item item;
};

constexpr Rgb kSkin = Hex(0xF5CDA7);
constexpr Rgb kSkinShade = Hex(0xE3AD85);
constexpr Rgb kFeature = Hex(0x3A2A2A);
constexpr Rgb kSteel = Hex(0xD5DDE6);
constexpr Rgb kWood = Hex(0x8A5A33);

struct SuitColours {
    Rgb robe, accent, backdrop;
};

// A value outside the four suits reaches the final return and gets value-initialised colours.
SuitColours ColoursOf(Suit suit) {
    switch (suit) {
        case Suit::Hearts:
            return {Hex(0xD23A48), Hex(0xF3E2C4), Hex(0xFCEDEE)};
        case Suit::Diamonds:
            return {Hex(0xE27538), Hex(0x3857A6), Hex(0xFDF1E4)};
        case Suit::Spades:
            return {Hex(0x2F4A7D), Hex(0x9CBDE6), Hex(0xEDF1F8)};
        case Suit::Clubs:
            return {Hex(0x2C6A4E), Hex(0xE6C862), Hex(0xECF5EF)};
    }
    return {};
}

// The tables are indexed by the suit's numeric value, so Suit must run from 0 to 3 and each table
// must follow its order. Any rank other than 12 or 13 is dressed as a jack.
Look LookOf(int rank, Suit suit) {
    const SuitColours c = ColoursOf(suit);
    const int s = static_cast<int>(suit);
    static const Rgb kingHair[] = {Hex(0x7A4A2A), Hex(0xE8E4DC), Hex(0x3A3A42), Hex(0xA24E2A)};
    static const Rgb queenHair[] = {Hex(0x4A2C1E), Hex(0xE9BE5A), Hex(0x22222A), Hex(0xB4572E)};
    static const Rgb jackHair[] = {Hex(0xD9A441), Hex(0x6B3E22), Hex(0x8E5A32), Hex(0x2E2A2A)};
    static const Item kingItem[] = {Item::Axe, Item::Sword, Item::Sceptre, Item::Orb};
    static const Item queenItem[] = {Item::Fan, Item::Rose, Item::Sceptre, Item::Rose};
    static const Item jackItem[] = {Item::Halberd, Item::Spear, Item::Sword, Item::Staff};
    switch (rank) {
        case 13:
            return {c.robe, c.accent, kingHair[s], c.backdrop, kingItem[s]};
        case 12:
            // The queen's robe is 12% nearer to white than the king's of the same suit, which sets
            // the two apart.
            return {Lighter(c.robe, 0.12), c.accent, queenHair[s], c.backdrop, queenItem[s]};
        default:
            // Jacks swap the two suit colours: the jack of hearts wears the cream 0xF3E2C4 with
            // the red 0xD23A48 as accent. Cap and Belt read look.accent, so they take the suit's
            // robe colour.
            return {c.accent, c.robe, jackHair[s], c.backdrop, jackItem[s]};
    }
}

// Adds a unit circle under a stretched transform. Restoring the state undoes the stretch but keeps
// the path, so a later stroke has an even width. Both radii must be non-zero, as cairo rejects a
// scale it cannot invert.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    Saved s(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    Circle(cr, 0, 0, 1);
}

void Outline(cairo_t* cr, Rgb c, double width) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Backdrop(cairo_t* cr, const Look& look, Suit suit) {
    SetVertical(cr, 0, Lighter(look.backdrop, 0.5), 140, look.backdrop);
    // Paint covers the whole clip and not just the 100 × 140 figure space, so no bare strip shows
    // at the sides when the frame is wider than the figure.
    cairo_paint(cr);
    Circle(cr, 50, 52, 34);
    // The white fades to nothing exactly at the circle's radius, so the halo has no visible rim.
    SetRadial(cr, 50, 52, 34, {1, 1, 1}, {1, 1, 1}, 0.9, 0.0);
    cairo_fill(cr);
    // Both pips are gathered into one path and tinted by a single faint fill.
    PipPath(cr, suit, 17, 25, 11);
    PipPath(cr, suit, 83, 25, 11);
    Fill(cr, SuitColor(suit), 0.14);
}

// Drawn before Body and Face so that the shoulders and head cover its middle; QueenHairFront adds
// the part that lies over the forehead.
void LongHair(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 50, 34);
    cairo_curve_to(cr, 26, 34, 30, 70, 24, 96);
    cairo_curve_to(cr, 36, 100, 64, 100, 76, 96);
    cairo_curve_to(cr, 70, 70, 74, 34, 50, 34);
    SetVertical(cr, 34, Lighter(look.hair, 0.1), 100, Darker(look.hair, 0.2));
    cairo_fill(cr);
}

void Body(cairo_t* cr, const Look& look) {
    // The robe runs to y 142, just past the figure's bottom at 140, so its lower edge stays out of
    // sight in the full-length framing.
    cairo_move_to(cr, 10, 142);
    cairo_curve_to(cr, 11, 112, 14, 92, 32, 84);
    cairo_line_to(cr, 68, 84);
    cairo_curve_to(cr, 86, 92, 89, 112, 90, 142);
    cairo_close_path(cr);
    SetVertical(cr, 84, Lighter(look.robe, 0.08), 140, Darker(look.robe, 0.18));
    cairo_fill(cr);
    // Front panel in the accent colour, edged in gold.
    cairo_move_to(cr, 40, 84);
    cairo_line_to(cr, 60, 84);
    cairo_line_to(cr, 58, 142);
    cairo_line_to(cr, 42, 142);
    cairo_close_path(cr);
    // Fill consumes the current path, so a copy is kept to draw the gold edge along the same
    // shape. Appending copies the data back into the context, after which the copy can be freed.
    cairo_path_t* panel = cairo_copy_path(cr);
    Fill(cr, look.accent);
    cairo_append_path(cr, panel);
    cairo_path_destroy(panel);
    Outline(cr, p::kGold, 2.2);
}

void Emblem(cairo_t* cr, Suit suit, double y) {
    Circle(cr, 50, y, 8.5);
    Fill(cr, p::kPaper);
    // The disc is traced again because the fill above used up its path.
    Circle(cr, 50, y, 8.5);
    Outline(cr, p::kGold, 1.8);
    FillPip(cr, suit, 50, y, 10);
}

void ErmineCollar(cairo_t* cr) {
    cairo_move_to(cr, 22, 92);
    cairo_curve_to(cr, 30, 80, 70, 80, 78, 92);
    cairo_curve_to(cr, 70, 100, 30, 100, 22, 92);
    Fill(cr, p::kPaper);
    // The dark tails sit in pairs at 9 and 19 units either side of x 50, leaving the centre free
    // where the king's beard comes down to y 90.
    for (double x : {31.0, 41.0, 59.0, 69.0}) {
        cairo_move_to(cr, x, 90);
        cairo_line_to(cr, x + 1.2, 94);
        cairo_line_to(cr, x - 1.2, 94);
        cairo_close_path(cr);
        Fill(cr, p::kInk);
    }
}

void LaceCollar(cairo_t* cr) {
    for (int i = 0; i < 7; ++i) {
        // Seven overlapping circles hang along an arc from 0.1 to 0.9 of a half turn. The first
        // lands near (31, 84.8), the fourth at the lowest point (50, 91), and the last mirrors the
        // first. They share one fill, so the overlaps leave no seams.
        const double a = kPi * (0.1 + 0.8 * i / 6.0);
        Circle(cr, 50 - 20 * std::cos(a), 82 + 9 * std::sin(a), 5);
    }
    Fill(cr, p::kPaper);
}

void Belt(cairo_t* cr, Rgb colour) {
    cairo_rectangle(cr, 12, 126, 76, 6);
    Fill(cr, colour);
    // The buckle is centred on the belt: both have their middle at (50, 129), and the buckle
    // stands 1.5 units proud above and below.
    RoundedRect(cr, 45, 124.5, 10, 9, 2);
    Fill(cr, p::kGold);
}

void Face(cairo_t* cr, int rank) {
    // The neck goes first so that the head, which reaches down to y 72.5, overlaps its top at 66.
    cairo_rectangle(cr, 44, 66, 12, 20);
    Fill(cr, kSkinShade);
    Ellipse(cr, 50, 56, 13.5, 16.5);
    SetVertical(cr, 40, kSkin, 73, Darker(kSkin, 0.04));
    cairo_fill(cr);
    Ellipse(cr, 44.5, 56.5, 1.7, 2.2);
    Ellipse(cr, 55.5, 56.5, 1.7, 2.2);
    Fill(cr, kFeature);
    // Each brow is its own subpath, started with a move, so one stroke draws both without a line
    // across the nose.
    cairo_move_to(cr, 41.5, 51.5);
    cairo_curve_to(cr, 43, 50, 46, 50, 47.5, 51.2);
    cairo_move_to(cr, 52.5, 51.2);
    cairo_curve_to(cr, 54, 50, 57, 50, 58.5, 51.5);
    Outline(cr, kFeature, 1.1);
    cairo_move_to(cr, 50, 57);
    cairo_curve_to(cr, 49, 61, 49, 62, 51, 62.5);
    Outline(cr, kSkinShade, 1.2);
    Ellipse(cr, 42, 63, 3, 2);
    Ellipse(cr, 58, 63, 3, 2);
    Fill(cr, Hex(0xF29A9A), 0.45);
    cairo_move_to(cr, 46.5, 66.5);
    cairo_curve_to(cr, 48.5, 68.2, 51.5, 68.2, 53.5, 66.5);
    // Queens get a redder and thicker mouth; kings and jacks share the plain one.
    Outline(cr, rank == 12 ? Hex(0xC93A4A) : Hex(0xA5584A), rank == 12 ? 1.8 : 1.2);
}

// Must follow Face, since the beard covers the chin. The beard's upper edge dips to y 70 and the
// moustache ends at 66.5 in the middle, which leaves a gap where the mouth drawn by Face still
// shows.
void KingHair(cairo_t* cr, const Look& look) {
    // Side locks, then the full beard and moustache.
    cairo_move_to(cr, 36.5, 50);
    cairo_curve_to(cr, 34, 58, 35, 66, 38, 70);
    cairo_line_to(cr, 40, 50);
    cairo_close_path(cr);
    cairo_move_to(cr, 63.5, 50);
    cairo_curve_to(cr, 66, 58, 65, 66, 62, 70);
    cairo_line_to(cr, 60, 50);
    cairo_close_path(cr);
    Fill(cr, look.hair);
    cairo_move_to(cr, 37, 60);
    cairo_curve_to(cr, 38, 80, 46, 88, 50, 90);
    cairo_curve_to(cr, 54, 88, 62, 80, 63, 60);
    cairo_curve_to(cr, 60, 68, 56, 70, 50, 70);
    cairo_curve_to(cr, 44, 70, 40, 68, 37, 60);
    SetVertical(cr, 60, look.hair, 90, Darker(look.hair, 0.15));
    cairo_fill(cr);
    cairo_move_to(cr, 50, 64);
    cairo_curve_to(cr, 46, 62, 41, 64, 40, 67.5);
    cairo_curve_to(cr, 44, 66, 47, 66.5, 50, 66.5);
    cairo_curve_to(cr, 53, 66.5, 56, 66, 60, 67.5);
    cairo_curve_to(cr, 59, 64, 54, 62, 50, 64);
    Fill(cr, Darker(look.hair, 0.12));
}

// A closed crescent: the outer edge follows the top of the head and the inner edge comes back
// higher up, at y 44 in the middle, so the face stays open below it.
void QueenHairFront(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 36.2, 58);
    cairo_curve_to(cr, 35, 42, 42, 38, 50, 38);
    cairo_curve_to(cr, 58, 38, 65, 42, 63.8, 58);
    cairo_curve_to(cr, 60, 48, 54, 45, 50, 44);
    cairo_curve_to(cr, 46, 45, 40, 48, 36.2, 58);
    Fill(cr, look.hair);
}

// Only the lower fringe stays visible, because Cap is drawn afterwards over everything above
// roughly y 43 to 46.
void JackHairFront(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 36.5, 56);
    cairo_curve_to(cr, 35, 44, 42, 40, 50, 40);
    cairo_curve_to(cr, 58, 40, 65, 44, 63.5, 56);
    cairo_curve_to(cr, 62, 52, 60, 49, 57, 48);
    cairo_curve_to(cr, 52, 50, 46, 50, 43, 47.5);
    cairo_curve_to(cr, 40, 49, 38, 52, 36.5, 56);
    Fill(cr, look.hair);
}

void Jewel(cairo_t* cr, double x, double y, double r, Rgb c) {
    Circle(cr, x, y, r);
    Fill(cr, c);
    // The highlight sits up and to the left. Its far edge is about 0.42r + 0.35r = 0.77r from the
    // centre, so it stays inside the stone at any size.
    Circle(cr, x - r * 0.3, y - r * 0.3, r * 0.35);
    Fill(cr, {1, 1, 1}, 0.7);
}

void Crown(cairo_t* cr) {
    cairo_move_to(cr, 34, 44);
    cairo_line_to(cr, 32, 24);
    cairo_line_to(cr, 41, 32);
    cairo_line_to(cr, 50, 19);
    cairo_line_to(cr, 59, 32);
    cairo_line_to(cr, 68, 24);
    cairo_line_to(cr, 66, 44);
    cairo_close_path(cr);
    SetVertical(cr, 19, p::kGoldLight, 44, p::kGoldDeep);
    // Preserving the path lets the outline follow the same points without building them again.
    cairo_fill_preserve(cr);
    Outline(cr, p::kGoldDeep, 1.0);
    // The band spans y 39 to 45 and so hides the crown's lower edge at 44; the three stones are
    // then set along its middle at 42.
    RoundedRect(cr, 33, 39, 34, 6, 2);
    Fill(cr, p::kGoldDeep);
    Jewel(cr, 50, 42, 2.2, p::kRed);
    Jewel(cr, 40, 42, 1.6, p::kBlue);
    Jewel(cr, 60, 42, 1.6, p::kBlue);
    // One bead per point of the crown. The middle point is taller, at y 19 against 24 for the
    // outer two. The exact comparison is sound because 50.0 is the same literal value in the list.
    for (double x : {32.0, 50.0, 68.0}) Jewel(cr, x, x == 50.0 ? 19 : 24, 2.0, p::kGoldLight);
}

// Goes over QueenHairFront: its lower edge lies below the hair's top at y 38, so it appears to
// rest in the hair.
void Tiara(cairo_t* cr) {
    cairo_move_to(cr, 37, 42);
    cairo_curve_to(cr, 38, 34, 44, 34, 45, 30);
    cairo_curve_to(cr, 47, 24, 53, 24, 55, 30);
    cairo_curve_to(cr, 56, 34, 62, 34, 63, 42);
    cairo_curve_to(cr, 56, 39, 44, 39, 37, 42);
    SetVertical(cr, 24, p::kGoldLight, 42, p::kGoldDeep);
    cairo_fill(cr);
    Jewel(cr, 50, 32, 2.6, p::kPink);
    Jewel(cr, 42, 37.5, 1.3, p::kTeal);
    Jewel(cr, 58, 37.5, 1.3, p::kTeal);
}

void Cap(cairo_t* cr, const Look& look) {
    // Feather first so the cap overlaps its root.
    cairo_move_to(cr, 60, 38);
    cairo_curve_to(cr, 70, 30, 78, 22, 80, 10);
    cairo_curve_to(cr, 72, 16, 64, 26, 57, 36);
    cairo_close_path(cr);
    Fill(cr, p::kPaper);
    cairo_move_to(cr, 59, 37);
    cairo_curve_to(cr, 66, 30, 74, 20, 79, 11);
    Outline(cr, p::kPaperEdge, 0.7);
    cairo_move_to(cr, 33, 46);
    cairo_curve_to(cr, 30, 30, 50, 24, 66, 32);
    cairo_curve_to(cr, 70, 36, 68, 42, 67, 46);
    cairo_curve_to(cr, 56, 42, 44, 42, 33, 46);
    SetVertical(cr, 26, Lighter(look.accent, 0.1), 46, Darker(look.accent, 0.15));
    cairo_fill(cr);
    // Retraces the cap's lower edge with the same control points in reverse order, so the gold
    // trim follows the edge exactly.
    cairo_move_to(cr, 33, 46);
    cairo_curve_to(cr, 44, 42, 56, 42, 67, 46);
    Outline(cr, p::kGold, 2.4);
}

// Items are held in the right hand at about (76, 104).
void Hand(cairo_t* cr, double x, double y) {
    Circle(cr, x, y, 5);
    Fill(cr, kSkin);
    Circle(cr, x, y, 5);
    Outline(cr, kSkinShade, 0.8);
}

void Shaft(cairo_t* cr, double x, double top, double bottom, Rgb c, double width) {
    // A corner radius of half the width gives the shaft fully rounded ends.
    RoundedRect(cr, x - width / 2, top, width, bottom - top, width / 2);
    Fill(cr, c);
}

// Each item is built around the line x = 78 and the hand is painted last at (76, 104), so the
// fingers cover the grip. An item needs something to hold at that height: the sword's grip, for
// instance, runs from y 97 to 114.
void DrawItem(cairo_t* cr, Item item, Suit suit) {
    constexpr double x = 78;
    switch (item) {
        case Item::Sword:
            cairo_move_to(cr, x - 3, 94);
            cairo_line_to(cr, x - 3, 30);
            cairo_line_to(cr, x, 22);
            cairo_line_to(cr, x + 3, 30);
            cairo_line_to(cr, x + 3, 94);
            cairo_close_path(cr);
            // The gradient runs straight across the blade, light to dark, so the y values do not
            // matter and the shading is the same along its length.
            SetLinear(cr, x - 3, 0, Lighter(kSteel, 0.4), x + 3, 0, Darker(kSteel, 0.15));
            cairo_fill(cr);
            RoundedRect(cr, x - 11, 94, 22, 4, 2);
            Fill(cr, p::kGoldDeep);
            Shaft(cr, x, 97, 114, kWood, 4);
            Circle(cr, x, 116, 3);
            Fill(cr, p::kGold);
            break;
        case Item::Axe:
            Shaft(cr, x, 34, 136, kWood, 4);
            cairo_move_to(cr, x, 38);
            cairo_curve_to(cr, x + 20, 32, x + 22, 56, x + 16, 64);
            cairo_curve_to(cr, x + 12, 56, x + 6, 54, x, 54);
            cairo_close_path(cr);
            SetLinear(cr, x, 0, kSteel, x + 20, 0, Darker(kSteel, 0.2));
            cairo_fill(cr);
            break;
        case Item::Sceptre:
            Shaft(cr, x, 40, 134, p::kGoldDeep, 4);
            Circle(cr, x, 40, 7.5);
            Fill(cr, p::kGold);
            // The head carries the figure's own suit, so the same sceptre serves more than one
            // court.
            FillPip(cr, suit, x, 40, 9);
            break;
        case Item::Orb:
            Circle(cr, x, 92, 9);
            SetRadial(cr, x - 3, 89, 11, p::kGoldLight, p::kGoldDeep);
            cairo_fill(cr);
            cairo_rectangle(cr, x - 9, 91, 18, 2);
            Fill(cr, p::kGoldDeep);
            // The upright ends at y 84, one unit below the top of the ball at 83, so the cross
            // joins it without a gap.
            Shaft(cr, x, 76, 84, p::kGoldDeep, 2.5);
            cairo_rectangle(cr, x - 4, 78, 8, 2.5);
            Fill(cr, p::kGoldDeep);
            return;  // held resting on the hand, drawn below
        case Item::Rose:
            // The stem stops at y 54, inside the bloom drawn later at y 50 with radius 7, so its
            // end is hidden.
            cairo_move_to(cr, x, 100);
            cairo_curve_to(cr, x - 2, 80, x + 2, 70, x, 54);
            Outline(cr, Hex(0x3E8A4A), 2.4);
            Ellipse(cr, x + 5, 74, 5, 2.5);
            Fill(cr, Hex(0x4FA35A));
            Circle(cr, x, 50, 7);
            Fill(cr, suit == Suit::Hearts ? p::kPink : p::kGold);
            Circle(cr, x, 50, 3.5);
            Fill(cr, suit == Suit::Hearts ? p::kRed : p::kOrange);
            break;
        case Item::Fan:
            // Folding fan opening up and to the left from the hand.
            for (int i = 0; i < 6; ++i) {
                // With y down, angles between one and two half turns point upwards. Six blades of
                // 0.12 cover 1.05 to 1.05 + 6 × 0.12 = 1.77 half turns, the same range as the gold
                // rim below. Changing the blade count or width means changing the rim too.
                const double a0 = kPi * (1.05 + 0.12 * i), a1 = a0 + kPi * 0.12;
                cairo_move_to(cr, x - 2, 102);
                cairo_arc(cr, x - 2, 102, 30, a0, a1);
                cairo_close_path(cr);
                Fill(cr, i % 2 == 0 ? Hex(0x3857A6) : p::kPaper);
            }
            cairo_arc(cr, x - 2, 102, 30, kPi * 1.05, kPi * 1.77);
            Outline(cr, p::kGold, 1.6);
            break;
        case Item::Spear:
            Shaft(cr, x, 30, 138, kWood, 3.5);
            cairo_move_to(cr, x, 16);
            cairo_curve_to(cr, x + 6, 24, x + 5, 30, x, 34);
            cairo_curve_to(cr, x - 5, 30, x - 6, 24, x, 16);
            SetLinear(cr, x - 5, 0, Lighter(kSteel, 0.4), x + 5, 0, Darker(kSteel, 0.2));
            cairo_fill(cr);
            break;
        case Item::Halberd:
            Shaft(cr, x, 22, 138, kWood, 3.5);
            // Spike, blade and rear hook are three closed subpaths in one fill, so a single
            // gradient shades them from the hook's tip at x - 9 across to x + 16.
            cairo_move_to(cr, x, 14);
            cairo_line_to(cr, x + 3, 24);
            cairo_line_to(cr, x - 3, 24);
            cairo_close_path(cr);
            cairo_move_to(cr, x, 26);
            cairo_curve_to(cr, x + 14, 24, x + 16, 38, x + 12, 46);
            cairo_curve_to(cr, x + 8, 40, x + 4, 40, x, 42);
            cairo_close_path(cr);
            cairo_move_to(cr, x, 28);
            cairo_line_to(cr, x - 9, 32);
            cairo_line_to(cr, x, 36);
            cairo_close_path(cr);
            SetLinear(cr, x - 9, 0, Lighter(kSteel, 0.3), x + 16, 0, Darker(kSteel, 0.2));
            cairo_fill(cr);
            break;
        case Item::Staff:
            Shaft(cr, x, 30, 138, kWood, 4);
            for (int i = 0; i < 3; ++i) {
                // Three leaves fan out around the top of the staff: one straight up and one 0.8
                // radians, about 46 degrees, to each side.
                const double a = -kPi / 2 + (i - 1) * 0.8;
                Ellipse(cr, x + 8 * std::cos(a), 30 + 8 * std::sin(a), 4.5, 4.5);
            }
            Fill(cr, Hex(0x4FA35A));
            break;
    }
    Hand(cr, 76, 104);
}

// Paints strictly back to front, so the order of calls decides what hides what: backdrop, long
// hair, robe, collar or belt, emblem, face, front hair, headgear, and last the held item. Ranks
// are expected to be 11 to 13.
void Figure(cairo_t* cr, int rank, Suit suit) {
    const Look look = LookOf(rank, suit);
    Backdrop(cr, look, suit);
    if (rank == 12) LongHair(cr, look);
    Body(cr, look);
    if (rank == 13) ErmineCollar(cr);
    if (rank == 12) LaceCollar(cr);
    if (rank == 11) Belt(cr, look.accent);
    // The jack's emblem sits 4 units higher because he alone has a belt: its disc then ends at y
    // 116.5, 8 units above the buckle's top at 124.5.
    Emblem(cr, suit, rank == 11 ? 108 : 112);
    Face(cr, rank);
    if (rank == 13) {
        KingHair(cr, look);
        Crown(cr);
    } else if (rank == 12) {
        QueenHairFront(cr, look);
        Tiara(cr);
        Circle(cr, 36.5, 66, 1.8);
        Circle(cr, 63.5, 66, 1.8);
        Fill(cr, p::kGold);
    } else {
        JackHairFront(cr, look);
        Cap(cr, look);
    }
    DrawItem(cr, look.item, suit);
    // DrawItem leaves early for the orb without a hand, so it is added here. The hand's top at y
    // 99 overlaps the ball's bottom at 101, which makes the orb look held.
    if (look.item == Item::Orb) Hand(cr, 76, 104);
}

}  // namespace

// Draws one court within a w × h box whose origin is the top-left corner. The figure is clipped to
// the rounded frame, then the frame line is drawn over its edge.
void DrawCourt(cairo_t* cr, int rank, Suit suit, int style, double w, double h) {
    constexpr double kRadius = 4;
    Saved s(cr);
    // The inset of 0.6 is a little more than half the 1.1 line width, so the border stays wholly
    // inside the box.
    RoundedRect(cr, 0.6, 0.6, w - 1.2, h - 1.2, kRadius);
    // Clipping consumes the path, so the frame is copied first for the stroke at the end.
    cairo_path_t* frame = cairo_copy_path(cr);
    cairo_clip(cr);
    {
        // This inner save limits the figure's scaling to the block; the border below needs the
        // box's own units to keep its width.
        Saved f(cr);
        // Style 0 shows the whole figure; style 1 a bust from the crown to the chest.
        const double scale = style == 0 ? h / 128 : w / 100;
        // In style 0, dividing by 128 fits figure rows 12 to 140 to the full height and centres
        // the width: a box 80 × 128 gives scale 1 and shift -10, so columns 10 to 90 show. In
        // style 1 the 100 columns fill the width, and the rows start at 14 and run down as far as
        // the height allows.
        const double top = style == 0 ? 12 : 14;
        cairo_translate(cr, (w - 100 * scale) / 2, -top * scale);
        cairo_scale(cr, scale, scale);
        Figure(cr, rank, suit);
    }
    // The clip would cut off the outer half of the border line. The outer save brings back the
    // caller's clip on return.
    cairo_reset_clip(cr);
    // The path is not part of cairo's saved state, so anything left over from the figure is
    // dropped before the frame is put back.
    cairo_new_path(cr);
    cairo_append_path(cr, frame);
    cairo_path_destroy(frame);
    SetColor(cr, SuitColor(suit), 0.55);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

void AddCourts(Catalogue& catalogue) {
    for (int style = 0; style < kStyles; ++style) {
        // The draw function below captures by value, which copies the box itself and not the
        // reference, so it can run long after this loop has ended.
        const Box& box = LayoutOf(style).court;
        for (int rank = 11; rank <= 13; ++rank)
            for (Suit suit : kSuits)
                catalogue.Add({"UI/Cards",
                               CourtSpriteName(rank, suit, style),
                               box.w,
                               box.h,
                               [=](cairo_t* cr) { DrawCourt(cr, rank, suit, style, box.w, box.h); },
                               {}});
    }
}

}  // namespace artgen
