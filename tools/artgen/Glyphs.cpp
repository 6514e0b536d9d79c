/*
 * Turns a string into one cairo path, glyph by glyph, and strokes it with the caller's source.
 * GlyphPath appends a character's lines at the current origin and returns its advance, so the same
 * switch serves measuring and drawing. GridWidth sums the advances in grid units; TextWidth scales
 * that sum, and StrokeText uses it to centre the text and squeeze it when it is too wide. The path
 * is built under one transform and stroked under another, which keeps the line width even in
 * condensed text.
 */
#include "Glyphs.h"

#include <cmath>
#include <numbers>

#include "Image.h"

namespace artgen {
namespace {

// Glyphs are designed on a grid 14 units tall (y down, 0 = cap line) with the stroke centred on the
// path; each builds its path and reports its advance width.
constexpr double kGrid = 14.0;
// The spacing code subtracts 1.2 from this, so neighbouring advances end up 0.1 grid unit apart.
constexpr double kTracking = 1.3;

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Scales a unit circle into an ellipse. Restoring the transform afterwards leaves the path intact,
// because cairo converts points to device space as they are added.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    Saved s(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path the arc would be joined to the current point by a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void Six(cairo_t* cr) {
    Ellipse(cr, 5.0, 9.0, 3.8, 3.8);
    cairo_move_to(cr, 7.9, 1.9);
    // The tail ends at x = 1.2, the left edge of the bowl (5.0 - 3.8), so the two strokes merge.
    cairo_curve_to(cr, 4.6, 0.1, 1.2, 2.4, 1.2, 8.8);
}

// Path of one glyph; returns its width in grid units, or 0 for an unknown character.
double GlyphPath(cairo_t* cr, char c) {
    switch (c) {
        case '0':
            // Spans y from 1.2 to 12.8 (7 minus and plus 5.8), the limits the straight letters
            // also use; this leaves 1.2 units at top and bottom for half the stroke width.
            Ellipse(cr, 5, 7, 3.8, 5.8);
            return 10;
        case '1':
            cairo_move_to(cr, 1.4, 3.6);
            cairo_line_to(cr, 4.6, 1.2);
            cairo_line_to(cr, 4.6, 12.8);
            return 6.4;
        case '2':
            cairo_move_to(cr, 1.5, 4.2);
            cairo_curve_to(cr, 1.5, 0.3, 8.5, 0.3, 8.5, 4.2);
            cairo_curve_to(cr, 8.5, 6.8, 4.8, 8.6, 1.3, 12.8);
            cairo_line_to(cr, 8.9, 12.8);
            return 10;
        case '3':
            cairo_move_to(cr, 1.7, 3.0);
            cairo_curve_to(cr, 2.8, 0.5, 8.4, 0.5, 8.3, 3.7);
            cairo_curve_to(cr, 8.2, 5.9, 6.0, 6.6, 4.2, 6.6);
            cairo_curve_to(cr, 7.0, 6.6, 8.9, 7.8, 8.9, 9.7);
            cairo_curve_to(cr, 8.9, 13.6, 2.6, 13.9, 1.2, 10.9);
            return 10;
        case '4':
            cairo_move_to(cr, 7.0, 12.8);
            cairo_line_to(cr, 7.0, 1.2);
            cairo_line_to(cr, 1.1, 9.3);
            cairo_line_to(cr, 9.2, 9.3);
            return 10;
        case '5':
            cairo_move_to(cr, 8.3, 1.2);
            cairo_line_to(cr, 2.5, 1.2);
            cairo_line_to(cr, 1.9, 6.3);
            cairo_curve_to(cr, 3.0, 5.4, 4.2, 5.1, 5.2, 5.1);
            cairo_curve_to(cr, 7.6, 5.1, 8.9, 6.8, 8.9, 8.9);
            cairo_curve_to(cr, 8.9, 11.6, 7.0, 12.8, 5.0, 12.8);
            cairo_curve_to(cr, 3.4, 12.8, 2.0, 12.1, 1.2, 10.8);
            return 10;
        case '6':
            Six(cr);
            return 10;
        case '7':
            cairo_move_to(cr, 1.2, 1.2);
            cairo_line_to(cr, 8.8, 1.2);
            cairo_line_to(cr, 3.7, 12.8);
            return 10;
        case '8':
            // The upper loop reaches down to 6.85 and the lower one up to 6.4, so their strokes
            // overlap at the waist.
            Ellipse(cr, 5, 4.0, 3.2, 2.85);
            Ellipse(cr, 5, 9.6, 3.75, 3.2);
            return 10;
        case '9': {
            Saved s(cr);
            // A half turn within the 10 by 14 cell maps (x, y) to (10 - x, 14 - y), moving the
            // bowl centre from (5, 9) to (5, 5).
            cairo_translate(cr, 10, 14);
            cairo_scale(cr, -1, -1);
            Six(cr);
            return 10;
        }
        case '+':
            Line(cr, 5, 3, 5, 11);
            Line(cr, 1, 7, 9, 7);
            return 10;
        case 'A':
            cairo_move_to(cr, 1.0, 12.8);
            cairo_line_to(cr, 5.5, 1.2);
            cairo_line_to(cr, 10.0, 12.8);
            Line(cr, 2.6, 8.9, 8.4, 8.9);
            return 11;
        case 'E':
            cairo_move_to(cr, 8.2, 1.2);
            cairo_line_to(cr, 1.6, 1.2);
            cairo_line_to(cr, 1.6, 12.8);
            cairo_line_to(cr, 8.4, 12.8);
            Line(cr, 1.6, 7, 7.4, 7);
            return 9.6;
        case 'F':
            cairo_move_to(cr, 8.2, 1.2);
            cairo_line_to(cr, 1.6, 1.2);
            cairo_line_to(cr, 1.6, 12.8);
            Line(cr, 1.6, 7, 7.2, 7);
            return 9.2;
        case 'H':
            Line(cr, 1.6, 1.2, 1.6, 12.8);
            Line(cr, 9.4, 1.2, 9.4, 12.8);
            Line(cr, 1.6, 7, 9.4, 7);
            return 11;
        case 'J':
            cairo_move_to(cr, 7.2, 1.2);
            cairo_line_to(cr, 7.2, 9.0);
            cairo_curve_to(cr, 7.2, 14.0, 1.2, 14.0, 1.2, 9.6);
            return 9;
        case 'K':
            Line(cr, 1.7, 1.2, 1.7, 12.8);
            Line(cr, 9.0, 1.2, 1.8, 8.4);
            Line(cr, 4.4, 5.9, 9.3, 12.8);
            return 10.4;
        case 'L':
            cairo_move_to(cr, 1.6, 1.2);
            cairo_line_to(cr, 1.6, 12.8);
            cairo_line_to(cr, 8.2, 12.8);
            return 9;
        case 'N':
            cairo_move_to(cr, 1.6, 12.8);
            cairo_line_to(cr, 1.6, 1.2);
            cairo_line_to(cr, 9.4, 12.8);
            cairo_line_to(cr, 9.4, 1.2);
            return 11;
        case 'O':
            Ellipse(cr, 6, 7, 4.8, 5.8);
            return 12;
        case 'Q':
            Ellipse(cr, 6, 6.8, 4.8, 5.6);
            Line(cr, 7.2, 9.6, 10.6, 13.0);
            return 12;
        case 'R':
            cairo_move_to(cr, 1.6, 12.8);
            cairo_line_to(cr, 1.6, 1.2);
            cairo_line_to(cr, 5.6, 1.2);
            cairo_curve_to(cr, 9.8, 1.2, 9.8, 7.4, 5.6, 7.4);
            cairo_line_to(cr, 1.6, 7.4);
            Line(cr, 5.4, 7.4, 9.2, 12.8);
            return 10.2;
        case 'T':
            Line(cr, 1.0, 1.2, 9.4, 1.2);
            Line(cr, 5.2, 1.2, 5.2, 12.8);
            return 10.4;
        case 'W':
            cairo_move_to(cr, 1.0, 1.2);
            cairo_line_to(cr, 3.8, 12.8);
            cairo_line_to(cr, 7.0, 3.6);
            cairo_line_to(cr, 10.2, 12.8);
            cairo_line_to(cr, 13.0, 1.2);
            return 14;
        default:
            return 0;
    }
}

// Width in grid units; measuring draws into a scratch context.
double GridWidth(std::string_view text) {
    // GlyphPath needs a context to hold its path; one pixel is enough because nothing is stroked
    // here.
    Image scratch(1, 1);
    Context cr(scratch);
    double w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        w += GlyphPath(cr, text[i]);
        // The gap goes between glyphs, not after the last: "10" gives 6.4 + 0.1 + 10 = 16.5. An
        // unknown character adds no width but still gets its gap.
        if (i + 1 < text.size()) w += kTracking - 1.2;
    }
    return w;
}

}  // namespace

double TextWidth(std::string_view text, double height) {
    return GridWidth(text) * height / kGrid;
}

void StrokeText(cairo_t* cr, std::string_view text, double cx, double cy, double height, double weight,
                double maxWidth) {
    const double scale = height / kGrid;
    double sx = scale;
    const double width = GridWidth(text) * scale;
    // Only the horizontal scale shrinks. "10" at height 28 is 33 wide; with maxWidth 20, sx
    // becomes 2 * 20 / 33, about 1.21, and the total is 20.
    if (maxWidth > 0 && width > maxWidth) sx = scale * maxWidth / width;
    const double total = GridWidth(text) * sx;
    {
        Saved s(cr);
        // Drops whatever path the caller had pending, which the final stroke would otherwise draw
        // too.
        cairo_new_path(cr);
        cairo_translate(cr, cx - total / 2, cy - height / 2);
        cairo_scale(cr, sx, scale);
        double x = 0;
        for (char c : text) {
            Saved g(cr);
            cairo_translate(cr, x, 0);
            x += GlyphPath(cr, c) + kTracking - 1.2;
        }
    }
    // The glyph transform is already undone here, so the pen stays round and its width is in the
    // caller's units even when sx and scale differ.
    Saved s(cr);
    cairo_set_line_width(cr, weight * height);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace artgen
