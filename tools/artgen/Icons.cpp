// Interface icons: white line-and-fill symbols on a transparent 56-unit square, ready to sit on a
// button or bar (white so that the screens can tint them).
#include <cmath>
#include <numbers>
#include <vector>

#include "Catalogue.h"
#include "Glyphs.h"
#include "Image.h"
#include "Palette.h"

namespace artgen {

namespace {

// Side of the drawing square in user units, also passed to the catalogue as each icon's width and
// height.
constexpr double kSize = 56;
constexpr double kC = kSize / 2;
constexpr double kLine = 5;
constexpr double kPi = std::numbers::pi;

// Sets colour and line style without drawing, for callers that stroke with cairo_stroke_preserve
// or under the CLEAR operator.
void Pen(cairo_t* cr, double width = kLine) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Consumes the current path, as Fill does, so the next shape starts without a current point and an
// arc gets no stray line leading into it.
void Stroke(cairo_t* cr, double width = kLine) {
    Pen(cr, width);
    cairo_stroke(cr);
}

void Fill(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// An arrow head at (x, y) pointing along angle a.
void ArrowHead(cairo_t* cr, double x, double y, double a, double size) {
    cairo_move_to(cr, x + size * std::cos(a), y + size * std::sin(a));
    // The back corners lie 2.2 radians (about 126 degrees) either side of the direction, so (x, y)
    // is inside the head, not at its tip. For x = 11, angle pi and size 11, the tip is at x = 0
    // and the back corners near x = 16.2.
    cairo_line_to(cr, x + size * 0.8 * std::cos(a + 2.2), y + size * 0.8 * std::sin(a + 2.2));
    cairo_line_to(cr, x + size * 0.8 * std::cos(a - 2.2), y + size * 0.8 * std::sin(a - 2.2));
    cairo_close_path(cr);
    Fill(cr);
}

void Gear(cairo_t* cr) {
    constexpr int kTeeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < kTeeth * 4; ++i) {
        const double a = i * 2 * kPi / (kTeeth * 4) - kPi / (kTeeth * 4) * 1.5;
        // Four points make one tooth and its gap: two at radius 24, then two at 18. The 32 points
        // are 11.25 degrees apart, and the first tooth runs from about -8.4 to 2.8 degrees.
        const double r = (i % 4 == 0 || i % 4 == 1) ? 24 : 18;
        cairo_line_to(cr, kC + r * std::cos(a), kC + r * std::sin(a));
    }
    cairo_close_path(cr);
    Circle(cr, kC, kC, 8);
    // Even-odd turns the inner circle into a hole whichever way it winds. The rule is not reset,
    // which is harmless because AddIcons gives each icon its own context.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Pen(cr, 2);
    // Keeps the path for the fill. The 2-unit pen rounds the teeth and narrows the hole's radius
    // from 8 to 7.
    cairo_stroke_preserve(cr);
    Fill(cr);
}

void Calendar(cairo_t* cr) {
    RoundedRect(cr, 8, 12, 40, 36, 6);
    Stroke(cr);
    cairo_rectangle(cr, 8, 12, 40, 9);
    Fill(cr);
    // The rings begin above the frame's top edge at y = 12; below it they vanish into the white
    // header band.
    Line(cr, 18, 7, 18, 15);
    Line(cr, 38, 7, 38, 15);
    Stroke(cr);
    StarPath(cr, kC, 35, 9, 3.8, 5);
    Fill(cr);
}

void Menu(cairo_t* cr) {
    for (double y : {15.0, 28.0, 41.0}) Line(cr, 11, y, 45, y);
    Stroke(cr, 5.5);
}

void Bulb(cairo_t* cr) {
    // Angles grow clockwise because y points down, so the arc runs over the top from about 140 to
    // 400 degrees and leaves the bottom open for the neck, which the following lines and the close
    // complete.
    cairo_arc(cr, kC, 23, 15, kPi * 0.78, kPi * 2.22);
    cairo_line_to(cr, 34, 39);
    cairo_line_to(cr, 22, 39);
    cairo_close_path(cr);
    Stroke(cr, 4.5);
    Line(cr, 22, 45, 34, 45);
    Line(cr, 24, 51, 32, 51);
    Stroke(cr, 4.5);
    cairo_arc(cr, kC, 23, 8, kPi * 1.1, kPi * 1.5);
    Stroke(cr, 3);
}

void Undo(cairo_t* cr) {
    cairo_move_to(cr, 14, 24);
    cairo_line_to(cr, 32, 24);
    cairo_curve_to(cr, 50, 24, 50, 48, 32, 48);
    cairo_line_to(cr, 22, 48);
    Stroke(cr);
    // The shaft starts at x = 14, in front of the head's back corners, so its round cap is hidden
    // under the head.
    ArrowHead(cr, 11, 24, kPi, 11);
}

void Wand(cairo_t* cr) {
    Line(cr, 12, 46, 36, 22);
    Stroke(cr, 6);
    StarPath(cr, 40, 17, 10, 4.2, 5, 0.3);
    Fill(cr);
    // The first element fixes the tuple type; the braced ones after it convert to that type.
    for (auto [x, y, r] : {std::tuple{18.0, 14.0, 4.0}, {46.0, 38.0, 3.5}, {28.0, 8.0, 2.5}}) {
        StarPath(cr, x, y, r, r * 0.35, 4);
        Fill(cr);
    }
}

void NewGame(cairo_t* cr) {
    RoundedRect(cr, 10, 8, 26, 36, 4);
    Stroke(cr, 4);
    Circle(cr, 38, 38, 12);
    Fill(cr);
    // CLEAR erases what the stroke covers, whatever the source colour, so the plus becomes a
    // transparent cut in the disc. This relies on drawing into a separate layer; on the final
    // picture it would erase the backdrop too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    Line(cr, 38, 32, 38, 44);
    Line(cr, 32, 38, 44, 38);
    Pen(cr, 3.5);
    cairo_stroke(cr);
    // Put back the normal operator, or later drawing in this context would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Restart(cairo_t* cr) {
    // The arc runs from -54 to 252 degrees, leaving a 54-degree gap. At its end the direction of
    // travel is (-sin, cos), about (0.95, -0.31), so the head points right and slightly up.
    constexpr double r = 17, end = kPi * 1.4;
    cairo_arc(cr, kC, kC + 1, r, -kPi * 0.3, end);
    Stroke(cr);
    // The head sits on the end of the arc, pointing the way the arc runs.
    ArrowHead(cr, kC + r * std::cos(end), kC + 1 + r * std::sin(end),
              std::atan2(std::cos(end), -std::sin(end)), 10);
}

void Stats(cairo_t* cr) {
    // All three bars end at y = 48 (30 + 18, 18 + 30, 8 + 40), giving them a common baseline.
    RoundedRect(cr, 9, 30, 9, 18, 2.5);
    RoundedRect(cr, 23.5, 18, 9, 30, 2.5);
    RoundedRect(cr, 38, 8, 9, 40, 2.5);
    Fill(cr);
}

void Close(cairo_t* cr) {
    Line(cr, 15, 15, 41, 41);
    Line(cr, 41, 15, 15, 41);
    Stroke(cr, 6);
}

void Back(cairo_t* cr) {
    cairo_move_to(cr, 34, 12);
    cairo_line_to(cr, 18, 28);
    cairo_line_to(cr, 34, 44);
    Stroke(cr, 6);
}

void Chevron(cairo_t* cr, double turn) {
    Saved s(cr);
    // Moving the centre to the origin and back makes the turn pivot on the icon's middle: with
    // turn pi, the tip goes from (28, 20) to (28, 36).
    cairo_translate(cr, kC, kC);
    cairo_rotate(cr, turn);
    cairo_translate(cr, -kC, -kC);
    cairo_move_to(cr, 14, 34);
    cairo_line_to(cr, 28, 20);
    cairo_line_to(cr, 42, 34);
    Stroke(cr, 6);
}

void Speaker(cairo_t* cr, bool on) {
    cairo_move_to(cr, 8, 22);
    cairo_line_to(cr, 16, 22);
    cairo_line_to(cr, 28, 11);
    cairo_line_to(cr, 28, 45);
    cairo_line_to(cr, 16, 34);
    cairo_line_to(cr, 8, 34);
    cairo_close_path(cr);
    Fill(cr);
    if (on) {
        cairo_arc(cr, 28, kC, 10, -kPi / 4, kPi / 4);
        // Each wave is stroked before the next is added; in one path, cairo would link the end of
        // the first arc to the start of the second.
        Stroke(cr, 4);
        cairo_arc(cr, 28, kC, 18, -kPi / 4, kPi / 4);
        Stroke(cr, 4);
    } else {
        Line(cr, 36, 21, 48, 35);
        Line(cr, 48, 21, 36, 35);
        Stroke(cr, 4.5);
    }
}

void Lock(cairo_t* cr) {
    cairo_arc(cr, kC, 22, 10, kPi, 2 * kPi);
    cairo_line_to(cr, kC + 10, 27);
    // The left leg is a sub-path of its own, since the arc already begins at its top. Both legs
    // run down to y = 27, under the body that starts at 26.
    cairo_move_to(cr, kC - 10, 27);
    cairo_line_to(cr, kC - 10, 22);
    Stroke(cr, 5);
    RoundedRect(cr, 12, 26, 32, 24, 5);
    Fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    Circle(cr, kC, 36, 3.5);
    cairo_fill(cr);
    cairo_rectangle(cr, kC - 1.5, 36, 3, 7);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Video(cairo_t* cr) {
    RoundedRect(cr, 6, 14, 34, 28, 6);
    Fill(cr);
    cairo_move_to(cr, 40, 24);
    cairo_line_to(cr, 51, 16);
    cairo_line_to(cr, 51, 40);
    cairo_line_to(cr, 40, 32);
    cairo_close_path(cr);
    Fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_move_to(cr, 19, 21);
    cairo_line_to(cr, 30, 28);
    cairo_line_to(cr, 19, 35);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Trophy(cairo_t* cr) {
    cairo_move_to(cr, 16, 9);
    cairo_line_to(cr, 40, 9);
    cairo_curve_to(cr, 40, 28, 36, 34, 28, 35);
    cairo_curve_to(cr, 20, 34, 16, 28, 16, 9);
    Fill(cr);
    cairo_arc(cr, 16, 17, 6, kPi / 2, kPi * 1.5);
    // Stops cairo from drawing a line across the cup from the end of the left handle to the start
    // of the right one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 40, 17, 6, -kPi / 2, kPi / 2);
    Stroke(cr, 4);
    cairo_rectangle(cr, 25.5, 34, 5, 8);
    RoundedRect(cr, 17, 42, 22, 7, 2);
    Fill(cr);
}

void Clock(cairo_t* cr) {
    Circle(cr, kC, kC, 20);
    Stroke(cr);
    cairo_move_to(cr, kC, 16);
    cairo_line_to(cr, kC, kC);
    cairo_line_to(cr, 37, 34);
    Stroke(cr, 4.5);
}

void Globe(cairo_t* cr) {
    Circle(cr, kC, kC, 20);
    Stroke(cr, 4);
    {
        Saved s(cr);
        cairo_translate(cr, kC, kC);
        // Squeezes the circle to a half-width of 9 for the meridian. The stroke comes after the
        // restore, so the line keeps an even thickness.
        cairo_scale(cr, 0.45, 1);
        Circle(cr, 0, 0, 20);
    }
    Stroke(cr, 3.5);
    Line(cr, 8, kC, 48, kC);
    // Ten units from the centre the circle is about 17.3 wide on each side, so lines from 12 to 44
    // with round caps just meet the rim.
    Line(cr, 12, 18, 44, 18);
    Line(cr, 12, 38, 44, 38);
    Stroke(cr, 3);
}

void Info(cairo_t* cr) {
    Circle(cr, kC, kC, 21);
    Stroke(cr, 4);
    Circle(cr, kC, 17, 3.5);
    Fill(cr);
    Line(cr, kC, 25, kC, 40);
    Stroke(cr, 5.5);
}

void Play(cairo_t* cr) {
    cairo_move_to(cr, 19, 11);
    cairo_line_to(cr, 45, kC);
    cairo_line_to(cr, 19, 45);
    cairo_close_path(cr);
    Pen(cr, 4);
    // Stroking the outline before filling it rounds the corners and grows the triangle by 2 units
    // on each side.
    cairo_stroke_preserve(cr);
    Fill(cr);
}

void Share(cairo_t* cr) {
    Line(cr, 16, 28, 40, 15);
    Line(cr, 16, 28, 40, 41);
    Stroke(cr, 4);
    // The discs are painted after the lines and cover their ends.
    for (auto [x, y] : {std::pair{16.0, 28.0}, {40.0, 15.0}, {40.0, 41.0}}) {
        Circle(cr, x, y, 7);
        Fill(cr);
    }
}

void Mail(cairo_t* cr) {
    RoundedRect(cr, 7, 13, 42, 30, 5);
    Stroke(cr, 4.5);
    cairo_move_to(cr, 9, 16);
    cairo_line_to(cr, kC, 31);
    cairo_line_to(cr, 47, 16);
    Stroke(cr, 4.5);
}

void Person(cairo_t* cr, bool plus) {
    Circle(cr, 23, 18, 9);
    Fill(cr);
    cairo_move_to(cr, 6, 48);
    // The curve peaks at y = 36 (48 - 0.75 * 16), which leaves a gap below the head, whose lowest
    // point is 27.
    cairo_curve_to(cr, 6, 32, 40, 32, 40, 48);
    cairo_close_path(cr);
    Fill(cr);
    if (plus) {
        Line(cr, 44, 14, 44, 30);
        Line(cr, 36, 22, 52, 22);
        Stroke(cr, 4.5);
    }
}

void Power(cairo_t* cr) {
    // Sweeps 288 degrees from -54, leaving a 72-degree opening centred at the top for the bar.
    cairo_arc(cr, kC, 30, 18, -kPi * 0.3, kPi * 1.3);
    Stroke(cr);
    Line(cr, kC, 8, kC, 28);
    Stroke(cr);
}

void Heart(cairo_t* cr) {
    cairo_move_to(cr, kC, 47);
    cairo_curve_to(cr, 10, 35, 6, 24, 8, 17);
    cairo_curve_to(cr, 11, 7, 24, 7, kC, 17);
    cairo_curve_to(cr, 32, 7, 45, 7, 48, 17);
    cairo_curve_to(cr, 50, 24, 46, 35, kC, 47);
    Fill(cr);
}

void Cards(cairo_t* cr) {
    Saved s(cr);
    cairo_translate(cr, kC, 30);
    cairo_rotate(cr, -0.25);
    RoundedRect(cr, -16, -20, 22, 32, 4);
    Stroke(cr, 4);
    // Rotations accumulate, so this leaves the front card at +0.25 radians, mirroring the back
    // card's -0.25.
    cairo_rotate(cr, 0.5);
    RoundedRect(cr, -6, -18, 22, 32, 4);
    Fill(cr);
}

// One row of the icon table. The draw function works in 56-unit coordinates and may leave context
// state changed, since its context is discarded afterwards.
struct Icon {
    const char* name;
    const char* about;
    std::function<void(cairo_t*)> draw;
};

}  // namespace

// Registers a drawing callback for each table row; the symbols are drawn when a callback runs, not
// here.
void AddIcons(Catalogue& catalogue) {
    const std::vector<Icon> icons = {
        {"icon_options", "options (gear)", Gear},
        {"icon_daily", "daily challenge (calendar with a star)", Calendar},
        {"icon_menu", "game menu (three lines)", Menu},
        {"icon_hint", "hint (light bulb)", Bulb},
        {"icon_undo", "undo (arrow turning back)", Undo},
        {"icon_magic_wand", "magic wand with sparkles", Wand},
        {"icon_new_game", "new game (card with a plus)", NewGame},
        {"icon_restart", "restart the same deal (circular arrow)", Restart},
        {"icon_statistics", "statistics (bar chart)", Stats},
        {"icon_close", "close (cross)", Close},
        {"icon_back", "back (chevron left)", Back},
        {"icon_arrow_up", "chevron up (expand the bar)", [](cairo_t* cr) { Chevron(cr, 0); }},
        {"icon_arrow_down", "chevron down (collapse the bar)", [](cairo_t* cr) { Chevron(cr, kPi); }},
        {"icon_sound_on", "sound on", [](cairo_t* cr) { Speaker(cr, true); }},
        {"icon_sound_off", "sound off", [](cairo_t* cr) { Speaker(cr, false); }},
        {"icon_lock", "locked item", Lock},
        {"icon_video", "watch a rewarded video", Video},
        {"icon_trophy", "trophy (best score, wins)", Trophy},
        {"icon_clock", "time", Clock},
        {"icon_language", "language (globe)", Globe},
        {"icon_info", "information, how to play", Info},
        {"icon_play", "play", Play},
        {"icon_share", "share", Share},
        {"icon_contact", "contact us (envelope)", Mail},
        {"icon_invite", "invite friends (person with a plus)", [](cairo_t* cr) { Person(cr, true); }},
        {"icon_account", "player account", [](cairo_t* cr) { Person(cr, false); }},
        {"icon_quit", "quit (power)", Power},
        {"icon_rate", "rate the game (heart)", Heart},
        {"icon_cards", "card faces and backs", Cards},
        {"icon_moves", "moves (number sign)",
         [](cairo_t* cr) {
             Line(cr, 22, 10, 18, 46);
             Line(cr, 38, 10, 34, 46);
             Line(cr, 10, 21, 46, 21);
             Line(cr, 10, 35, 46, 35);
             Stroke(cr, 4.5);
         }},
        {"icon_score", "score (star)",
         [](cairo_t* cr) {
             StarPath(cr, kC, 30, 22, 9.5, 5);
             Pen(cr, 3);
             cairo_stroke_preserve(cr);
             Fill(cr);
         }},
    };
    // The callback captures its draw function by copy, because the local table is gone once this
    // function returns.
    for (const Icon& icon : icons)
        catalogue.Add({"UI/Common", icon.name, kSize, kSize,
                       [draw = icon.draw](cairo_t* cr) {
                           // A faint shadow keeps white icons legible on light backdrops.
                           Image layer(cairo_image_surface_get_width(cairo_get_target(cr)),
                                       cairo_image_surface_get_height(cairo_get_target(cr)));
                           {
                               Context lc(layer);
                               // The layer is sized in pixels, so this fresh context needs the
                               // unit scale that turns 56-unit coordinates into pixels.
                               cairo_scale(lc, kPixelsPerUnit, kPixelsPerUnit);
                               draw(lc);
                           }
                           Image shadow(layer.Width(), layer.Height());
                           {
                               Context sc(shadow);
                               cairo_set_source_rgba(sc, 0, 0, 0, 0.35);
                               // Uses the icon's alpha as a stencil for 35 percent black, shifted
                               // down 2 pixels; this context is unscaled, so the offset is in
                               // pixels.
                               cairo_mask_surface(sc, layer.Surface(), 0, 2);
                           }
                           BlurSurface(shadow.Surface(), 3);
                           Saved s(cr);
                           // Both images are already in device pixels. Painting them under the
                           // picture's transform would scale them a second time.
                           cairo_identity_matrix(cr);
                           cairo_set_source_surface(cr, shadow.Surface(), 0, 0);
                           cairo_paint(cr);
                           cairo_set_source_surface(cr, layer.Surface(), 0, 0);
                           cairo_paint(cr);
                       },
                       std::string("icon: ") + icon.about});
}

}  // namespace artgen
