/*
 * Supplies suit names and colours and builds the suit symbols as cairo paths. PipPath picks a
 * shape drawn in a unit box and maps it to the requested centre and size; FillPip paints that path
 * with a vertical gradient taken from the suit's two colours.
 */
#include "Suits.h"

#include "Image.h"
#include "Palette.h"

namespace artgen {

std::string SuitName(Suit suit) {
    switch (suit) {
        case Suit::Diamonds:
            return "Diamonds";
        case Suit::Hearts:
            return "Hearts";
        case Suit::Spades:
            return "Spades";
        case Suit::Clubs:
            return "Clubs";
    }
    // Reached only for a value outside the four enumerators; the result is an empty string.
    return {};
}

bool IsRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}
Rgb SuitColor(Suit suit) {
    return IsRed(suit) ? palette::kRed : palette::kInk;
}
Rgb SuitColorDeep(Suit suit) {
    return IsRed(suit) ? palette::kRedDeep : palette::kInkDeep;
}

namespace {

// The pips are drawn in a unit box, x and y in [-1, 1], y down.
void Heart(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.94);
    cairo_curve_to(cr, -0.32, 0.56, -1.0, 0.16, -1.0, -0.36);
    cairo_curve_to(cr, -1.0, -0.78, -0.70, -0.98, -0.47, -0.98);
    cairo_curve_to(cr, -0.22, -0.98, -0.06, -0.80, 0, -0.58);
    cairo_curve_to(cr, 0.06, -0.80, 0.22, -0.98, 0.47, -0.98);
    cairo_curve_to(cr, 0.70, -0.98, 1.0, -0.78, 1.0, -0.36);
    cairo_curve_to(cr, 1.0, 0.16, 0.32, 0.56, 0, 0.94);
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -1);
    cairo_curve_to(cr, 0.24, -0.62, 0.50, -0.30, 0.80, 0);
    cairo_curve_to(cr, 0.50, 0.30, 0.24, 0.62, 0, 1);
    cairo_curve_to(cr, -0.24, 0.62, -0.50, 0.30, -0.80, 0);
    cairo_curve_to(cr, -0.50, -0.30, -0.24, -0.62, 0, -1);
    cairo_close_path(cr);
}

// Flared foot whose top must lie inside the body so that no gap shows. It winds clockwise on
// screen like the spade, so the non-zero rule keeps their overlap filled.
void Stem(cairo_t* cr, double top) {
    cairo_move_to(cr, 0.07, top);
    cairo_curve_to(cr, 0.10, 0.72, 0.22, 0.90, 0.46, 1.0);
    cairo_line_to(cr, -0.46, 1.0);
    cairo_curve_to(cr, -0.22, 0.90, -0.10, 0.72, -0.07, top);
    cairo_close_path(cr);
}

void Spade(cairo_t* cr) {
    cairo_move_to(cr, 0, -1.0);
    cairo_curve_to(cr, 0.30, -0.60, 1.0, -0.30, 1.0, 0.20);
    cairo_curve_to(cr, 1.0, 0.56, 0.72, 0.74, 0.48, 0.74);
    cairo_curve_to(cr, 0.26, 0.74, 0.10, 0.62, 0.02, 0.46);
    cairo_line_to(cr, -0.02, 0.46);
    cairo_curve_to(cr, -0.10, 0.62, -0.26, 0.74, -0.48, 0.74);
    cairo_curve_to(cr, -0.72, 0.74, -1.0, 0.56, -1.0, 0.20);
    cairo_curve_to(cr, -1.0, -0.30, -0.30, -0.60, 0, -1.0);
    cairo_close_path(cr);
    Stem(cr, 0.3);
}

void Club(cairo_t* cr) {
    Circle(cr, 0, -0.53, 0.44);
    Circle(cr, -0.53, 0.16, 0.44);
    Circle(cr, 0.53, 0.16, 0.44);
    // Plugs the small opening between the three lobes, whose edges stop about 0.11 short of this
    // centre.
    Circle(cr, 0, 0.02, 0.28);
    Stem(cr, 0.1);
}

}  // namespace

// Appends to the current path without clearing or painting it, so the caller decides how it is
// used.
void PipPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    Saved s(cr);
    cairo_translate(cr, cx, cy);
    // The box is 2 units wide, hence the half: size 40 maps -1 to 1 onto 20 units either side of
    // the centre.
    cairo_scale(cr, size / 2, size / 2);
    switch (suit) {
        case Suit::Diamonds:
            Diamond(cr);
            break;
        case Suit::Hearts:
            Heart(cr);
            break;
        case Suit::Spades:
            Spade(cr);
            break;
        case Suit::Clubs:
            Club(cr);
            break;
    }
}

void FillPip(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    cairo_new_path(cr);
    PipPath(cr, suit, cx, cy, size);
    // PipPath has restored the transform, so the gradient uses the caller's coordinates: cy 100
    // and size 40 run from 80 to 120.
    SetVertical(cr, cy - size / 2, Lighter(SuitColor(suit), 0.08), cy + size / 2, SuitColorDeep(suit));
    cairo_fill(cr);
}

}  // namespace artgen
