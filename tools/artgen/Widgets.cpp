// Buttons, bars, panels, toggles, progress bars, badges and tags. Stretchable ones are drawn small
// and registered with their 9-slice border.
#include <cmath>
#include <numbers>

#include "Catalogue.h"
#include "Glyphs.h"
#include "Image.h"
#include "Palette.h"

namespace artgen {

namespace {

namespace p = palette;
// The angles below use this with cairo's convention: y runs downwards, so 0 points right, kPi / 2
// down, kPi left and 1.5 * kPi up.
constexpr double kPi = std::numbers::pi;
const std::string kCommon = "UI/Common";

// A raised button: soft shadow, a darker lip below, a gradient face and a highlight along the top.
void RaisedShape(cairo_t* cr, double x, double y, double w, double h, double r, Rgb face, Rgb lip) {
    // The lip is the face's outline moved down by kLip, so the shape takes h + 4 units from y,
    // plus room for the shadow. For Button, y is 3 and h is 42: the face ends at 45 and the lip at
    // 49 on a canvas 56 high.
    constexpr double kLip = 4;
    SoftShadow(
        cr, [&](cairo_t* c) { RoundedRect(c, x, y + kLip, w, h, r); }, 0, 2, 2.5, 0.30);
    // The painting order makes the depth: the face goes over the lip and leaves just the lowest
    // strip of it in sight.
    RoundedRect(cr, x, y + kLip, w, h, r);
    Fill(cr, lip);
    RoundedRect(cr, x, y, w, h, r);
    SetVertical(cr, y, Lighter(face, 0.18), y + h, face);
    cairo_fill(cr);
    // The highlight stays on the face: outside it, it would show as a pale ghost over a dark backdrop.
    cairo_save(cr);
    // cairo_clip uses up the path, so the highlight builds its own. The restore at the end lifts
    // the clip; without it, later drawing on this context, such as the cross of CloseButton, would
    // stay cut to the face.
    RoundedRect(cr, x, y, w, h, r);
    cairo_clip(cr);
    RoundedRect(cr, x + 3, y + 2, w - 6, h * 0.45, r * 0.8);
    // The white fades to nothing exactly at the lower edge of the highlight, 45 % down the face,
    // so no line shows there.
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y + 2, 0, y + 2 + h * 0.45);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.30);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, gloss);
    // The context keeps its own reference to the pattern once it is the source, so the fill below
    // can still use it after ours is dropped.
    cairo_pattern_destroy(gloss);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The name has to begin with four characters of prefix (btn_), because AddWidgets skips four
// characters to build the name of the round button. The about text goes into the picture's
// description.
struct ButtonColour {
    const char* name;
    const char* about;
    Rgb face, lip;
};

// Used both for drawing and for registering the button. The face follows kButtonW, with 3 units
// free on each side, but its height is the fixed 42 in Button, so a change of kButtonH alone only
// moves the canvas edge.
constexpr double kButtonW = 96, kButtonH = 56;

void Button(cairo_t* cr, const ButtonColour& c) {
    RaisedShape(cr, 3, 3, kButtonW - 6, 42, 18, c.face, c.lip);
}

// A radius of 28 is half of 56, which turns the rounded rectangle into a circle centred on (32,
// 31). The lip ends at 63, inside the canvas height of 66 set in AddWidgets.
void RoundButton(cairo_t* cr, const ButtonColour& c) {
    RaisedShape(cr, 4, 3, 56, 56, 28, c.face, c.lip);
}

void CloseButton(cairo_t* cr) {
    RaisedShape(cr, 4, 3, 48, 48, 24, p::kRed, p::kRedDeep);
    // Both lines of the cross run through (28, 27), the centre of the 48-unit disc placed at (4,
    // 3), and reach 9 units each way. If the disc moves, these points have to move with it.
    cairo_move_to(cr, 19, 18);
    cairo_line_to(cr, 37, 36);
    cairo_move_to(cr, 37, 18);
    cairo_line_to(cr, 19, 36);
    Stroke(cr, {1, 1, 1}, 5.5);
}

void BottomBar(cairo_t* cr) {
    // The shadow's shape runs 10 units past both sides of the 80-unit canvas, so its soft ends
    // fall outside and the shade is even across the width. That matters because the middle is
    // stretched sideways. The 12 units above the bar are left for the shadow.
    SoftShadow(
        cr, [](cairo_t* c) { cairo_rectangle(c, -10, 12, 100, 80); }, 0, 0, 6, 0.45);
    cairo_rectangle(cr, 0, 12, 80, 68);
    SetVertical(cr, 12, p::kNightLight, 80, p::kNight, 0.94);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 12, 80, 1.2);
    Fill(cr, {1, 1, 1}, 0.16);
}

// The gradient is built by hand because its opacity changes from top to bottom, while SetVertical
// takes one alpha for the whole fill. Ending at 0 leaves no visible lower edge over the table.
void TopBar(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 80, 56);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 56);
    cairo_pattern_add_color_stop_rgba(g, 0, p::kNight.r, p::kNight.g, p::kNight.b, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, p::kNight.r, p::kNight.g, p::kNight.b, 0.0);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    cairo_fill(cr);
}

// Panels leave an 8-unit margin for their shadow.
void Panel(cairo_t* cr, Rgb top, Rgb bottom, double alpha, double radius, bool shadow) {
    // The shape spans 8 to 92 on the 100-unit canvas. The slice borders in AddWidgets must cover
    // margin plus radius, or the corners would stretch: 8 + 20 = 28 within 34 for the light panel,
    // 8 + 18 = 26 within 32 for the dark one.
    const double m = 8, s = 100 - 2 * m;
    if (shadow)
        SoftShadow(
            cr, [&](cairo_t* c) { RoundedRect(c, m, m, s, s, radius); }, 0, 3, 5, 0.35);
    RoundedRect(cr, m, m, s, s, radius);
    SetVertical(cr, m, top, m + s, bottom, alpha);
    cairo_fill(cr);
}

// The two arcs round only the top corners, each a quarter turn, and cairo joins them with the
// straight top edge. The bottom stays square so that the band can meet the panel body below it.
void PanelHeader(cairo_t* cr) {
    cairo_move_to(cr, 0, 60);
    cairo_line_to(cr, 0, 18);
    cairo_arc(cr, 18, 18, 18, kPi, 1.5 * kPi);
    cairo_arc(cr, 82, 18, 18, 1.5 * kPi, 2 * kPi);
    cairo_line_to(cr, 100, 60);
    cairo_close_path(cr);
    SetVertical(cr, 0, Lighter(p::kBlue, 0.15), 60, p::kBlueDeep);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 58, 100, 2);
    Fill(cr, {0, 0, 0}, 0.12);
}

// Fills the canvas from edge to edge without margin, shadow or gradient, so w and h must match the
// size registered for the picture.
void Flat(cairo_t* cr, double w, double h, double r, Rgb c, double alpha) {
    RoundedRect(cr, 0, 0, w, h, r);
    Fill(cr, c, alpha);
}

// Only the top corners are rounded. The selected tab has the same colour at both ends of its
// gradient, kPanel, which is also the top colour of the light panel, so it can blend into a panel;
// the unselected one is shaded grey.
void Tab(cairo_t* cr, bool on) {
    cairo_move_to(cr, 0, 48);
    cairo_line_to(cr, 0, 14);
    cairo_arc(cr, 14, 14, 14, kPi, 1.5 * kPi);
    cairo_arc(cr, 66, 14, 14, 1.5 * kPi, 2 * kPi);
    cairo_line_to(cr, 80, 48);
    cairo_close_path(cr);
    if (on)
        SetVertical(cr, 0, p::kPanel, 48, p::kPanel);
    else
        SetVertical(cr, 0, p::kGrey, 48, p::kGreyDeep);
    cairo_fill(cr);
}

// The track is 38 high with a radius of 19, so its ends are half circles. The knob sits on the
// centre of one of them, at 21 when off and 76 - 21 = 55 when on, and its radius of 15 leaves a
// rim of 4. The track has its darker colour on top, the reverse of a raised button, so it looks
// sunken.
void Toggle(cairo_t* cr, bool on) {
    const double w = 76, h = 42;
    SoftShadow(
        cr, [&](cairo_t* c) { RoundedRect(c, 2, 2, w - 4, h - 4, 19); }, 0, 1, 1.5, 0.25);
    RoundedRect(cr, 2, 2, w - 4, h - 4, 19);
    SetVertical(cr, 2, on ? p::kGreenDeep : p::kGreyDeep, h, on ? p::kGreen : p::kGrey);
    cairo_fill(cr);
    const double knobX = on ? w - 21 : 21;
    SoftShadow(
        cr, [&](cairo_t* c) { Circle(c, knobX, h / 2, 15); }, 0, 1.5, 2, 0.35);
    Circle(cr, knobX, h / 2, 15);
    SetVertical(cr, h / 2 - 15, p::kPaper, h / 2 + 15, p::kPaperShade);
    cairo_fill(cr);
}

// The corner points scale with s around (cx, cy), but the line width does not. In Checkbox, with
// centre (22, 22) and s = 22, the tick runs from (9.9, 22.44) through (18.7, 30.8) to (35.2,
// 12.76).
void Tick(cairo_t* cr, double cx, double cy, double s, Rgb c, double width) {
    cairo_move_to(cr, cx - 0.55 * s, cy + 0.02 * s);
    cairo_line_to(cr, cx - 0.15 * s, cy + 0.4 * s);
    cairo_line_to(cr, cx + 0.6 * s, cy - 0.42 * s);
    Stroke(cr, c, width);
}

void Checkbox(cairo_t* cr, bool on) {
    RoundedRect(cr, 3, 3, 38, 38, 9);
    if (on) {
        SetVertical(cr, 3, Lighter(p::kGreen, 0.1), 41, p::kGreenDeep);
        cairo_fill(cr);
        Tick(cr, 22, 22, 22, {1, 1, 1}, 5);
    } else {
        Fill(cr, p::kPaper);
        // A stroke lies half on each side of its path. Drawn 1.5 units inside the box and 3 wide,
        // the outline ends at 3, level with the edge of the ticked box, so both states have the
        // same size.
        RoundedRect(cr, 4.5, 4.5, 35, 35, 8);
        Stroke(cr, p::kGrey, 3);
    }
}

void Radio(cairo_t* cr, bool on) {
    Circle(cr, 22, 22, 18);
    Fill(cr, p::kPaper);
    // The ring covers radii 15.25 to 18.75 and so hides the edge of the paper disc at 18. The
    // inner dot of radius 10 leaves a paper gap between itself and the ring.
    Circle(cr, 22, 22, 17);
    Stroke(cr, on ? p::kGreen : p::kGrey, 3.5);
    if (on) {
        Circle(cr, 22, 22, 10);
        SetVertical(cr, 12, Lighter(p::kGreen, 0.1), 32, p::kGreenDeep);
        cairo_fill(cr);
    }
}

void ProgressFrame(cairo_t* cr) {
    RoundedRect(cr, 0, 0, 60, 30, 15);
    Fill(cr, p::kNight, 0.55);
    RoundedRect(cr, 1, 1, 58, 28, 14);
    Stroke(cr, {0, 0, 0}, 1.5, 0.25);
}

// The fill is 8 units smaller than ProgressFrame in both directions, which leaves a rim of 4 when
// it is centred in the track. Its radius of 11 equals its slice border, so the round ends keep
// their shape while the middle stretches.
void ProgressFill(cairo_t* cr, Rgb face, Rgb deep) {
    RoundedRect(cr, 0, 0, 52, 22, 11);
    SetVertical(cr, 0, Lighter(face, 0.25), 22, deep);
    cairo_fill(cr);
    RoundedRect(cr, 4, 2.5, 44, 7, 3.5);
    Fill(cr, {1, 1, 1}, 0.35);
}

void Badge(cairo_t* cr) {
    SoftShadow(
        cr, [](cairo_t* c) { Circle(c, 18, 18, 15); }, 0, 1, 1.5, 0.3);
    Circle(cr, 18, 18, 15);
    SetVertical(cr, 3, Lighter(p::kRed, 0.15), 33, p::kRedDeep);
    cairo_fill(cr);
    // cairo_fill has used up the path, so the circle is built again for its outline.
    Circle(cr, 18, 18, 15);
    Stroke(cr, {1, 1, 1}, 2.5);
}

// Both states share one 20-unit canvas and centre, so swapping the pictures does not shift the row
// of dots.
void Dot(cairo_t* cr, bool on) {
    Circle(cr, 10, 10, on ? 7 : 6);
    Fill(cr, on ? Rgb{1, 1, 1} : p::kGrey, on ? 1.0 : 0.7);
}

// The disc is drawn before the rotation, so its light stays on top whichever way the arrow points.
// Moving the origin to the disc's centre (28, 27) first makes the chevron turn about that point.
// It points right at 0, and positive angles turn clockwise.
void Arrow(cairo_t* cr, double turn) {
    RaisedShape(cr, 4, 3, 48, 48, 24, p::kBlue, p::kBlueDeep);
    Saved s(cr);
    cairo_translate(cr, 28, 27);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, -4, -10);
    cairo_line_to(cr, 6, 0);
    cairo_line_to(cr, -4, 10);
    Stroke(cr, {1, 1, 1}, 5.5);
}

// The darker tick is wider and one unit lower, so it shows as an edge around the green one,
// thicker underneath.
void CheckMark(cairo_t* cr) {
    Tick(cr, 24, 25, 34, p::kGreenDeep, 10);
    Tick(cr, 24, 24, 34, p::kGreen, 7);
}

void CheckCircle(cairo_t* cr) {
    SoftShadow(
        cr, [](cairo_t* c) { Circle(c, 24, 24, 20); }, 0, 1.5, 2, 0.3);
    Circle(cr, 24, 24, 20);
    SetVertical(cr, 4, Lighter(p::kGreen, 0.15), 44, p::kGreenDeep);
    cairo_fill(cr);
    Circle(cr, 24, 24, 20);
    Stroke(cr, {1, 1, 1}, 3);
    Tick(cr, 24, 24, 22, {1, 1, 1}, 5);
}

// A tag with a notched left end and a word in it, for promoted games.
void Tag(cairo_t* cr, const char* word, Rgb face, Rgb deep) {
    const double w = 90, h = 36;
    // One outline serves both shadow and face, so the two cannot drift apart. It runs clockwise
    // with 4 units of margin; the corner centres are 10 in from the canvas, which is margin plus
    // the radius of 6. The point (13, h / 2) cuts the notch.
    auto shape = [&](cairo_t* c) {
        cairo_move_to(c, 4, 4);
        cairo_line_to(c, w - 10, 4);
        cairo_arc(c, w - 10, 10, 6, -kPi / 2, 0);
        cairo_line_to(c, w - 4, h - 10);
        cairo_arc(c, w - 10, h - 10, 6, 0, kPi / 2);
        cairo_line_to(c, 4, h - 4);
        cairo_line_to(c, 13, h / 2);
        cairo_close_path(c);
    };
    SoftShadow(cr, shape, 0, 1.5, 1.5, 0.3);
    shape(cr);
    SetVertical(cr, 4, Lighter(face, 0.15), h - 4, deep);
    cairo_fill(cr);
    SetColor(cr, {1, 1, 1});
    // The word is centred at 50 rather than at the canvas middle of 45, because the notch takes
    // space on the left: the free stretch from 13 to 86 has its middle near 50.
    StrokeText(cr, word, 50, h / 2, 15, 0.17, 58);
}

void Divider(cairo_t* cr) {
    cairo_rectangle(cr, 0, 1, 20, 1.5);
    Fill(cr, p::kPanelLine);
}

// The flat edge lies on the top of the canvas and the fill is the same opaque kPanel as tip_box,
// so the two join without a seam.
void TipArrow(cairo_t* cr) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 24, 0);
    cairo_line_to(cr, 12, 12);
    cairo_close_path(cr);
    Fill(cr, p::kPanel);
}

// Each row gives two pictures in AddWidgets, a stretchable button and a round one, so a new row
// adds both.
const ButtonColour kButtons[] = {
    {"btn_green", "main action button (play, confirm)", p::kGreen, p::kGreenDeep},
    {"btn_blue", "secondary button", p::kBlue, p::kBlueDeep},
    {"btn_orange", "highlighted offer button (watch video, collect)", p::kOrange, p::kOrangeDeep},
    {"btn_red", "destructive or cancel button (reset, quit)", p::kRed, p::kRedDeep},
    {"btn_purple", "special button (daily challenge)", p::kPurple, Darker(p::kPurple, 0.3)},
    {"btn_white", "light neutral button", p::kPanel, p::kGrey},
    {"btn_disabled", "the disabled look of every button", p::kGrey, p::kGreyDeep},
};

}  // namespace

// Each entry joins a folder, name and canvas size with a draw function and a description;
// AddSliced also takes the borders that must not stretch. The draw functions keep no state between
// calls, which matters because main passes the catalogue to RenderAll with up to four threads.
void AddWidgets(Catalogue& catalogue) {
    for (const ButtonColour& b : kButtons) {
        // The borders leave a small middle to stretch: 96 - 26 - 26 = 44 units across and 56 - 30
        // - 24 = 2 down.
        catalogue.AddSliced({kCommon, b.name, kButtonW, kButtonH, [b](cairo_t* cr) { Button(cr, b); },
                             std::string(b.about) + "; label on top"},
                            26, 30, 26, 24);
        // Skipping the prefix turns btn_green into btn_round_green.
        catalogue.Add({kCommon, std::string("btn_round_") + (b.name + 4), 64, 66,
                       [b](cairo_t* cr) { RoundButton(cr, b); },
                       std::string("round icon button, ") + (b.name + 4) + "; an icon_* goes on top"});
    }
    catalogue.Add({kCommon, "btn_close", 56, 58, CloseButton, "round red close button with a cross"});
    catalogue.AddSliced({kCommon, "bottom_bar", 80, 80, BottomBar, "dark bar behind the bottom buttons"}, 8,
                        8, 8, 28);
    catalogue.AddSliced({kCommon, "top_bar", 80, 56, TopBar, "fading shade behind score, moves and time"}, 4,
                        20, 4, 20);
    catalogue.AddSliced(
        {kCommon, "panel", 100, 100, [](cairo_t* cr) { Panel(cr, p::kPanel, p::kPaperShade, 1, 20, true); },
         "white dialog panel with shadow"},
        34);
    catalogue.AddSliced({kCommon, "panel_dark", 100, 100,
                         [](cairo_t* cr) { Panel(cr, p::kNightLight, p::kNight, 0.92, 18, true); },
                         "dark translucent panel (menus, tips on the table)"},
                        32);
    catalogue.AddSliced(
        {kCommon, "panel_header", 100, 60, PanelHeader, "blue title band at the top of a panel"}, 24, 8, 24,
        24);
    // For this and the other Flat boxes with round corners the border is 2 more than the radius,
    // here 14 over 12, which keeps the corners whole. Raise both together.
    catalogue.AddSliced(
        {kCommon, "panel_inset", 40, 40, [](cairo_t* cr) { Flat(cr, 40, 40, 12, p::kPanelLine, 0.7); },
         "sunken area inside a panel (lists, stats)"},
        14);
    catalogue.AddSliced(
        {kCommon, "row_light", 40, 32, [](cairo_t* cr) { Flat(cr, 40, 32, 8, p::kPanelLine, 0.45); },
         "list row background (alternate rows)"},
        10);
    catalogue.AddSliced(
        {kCommon, "row_highlight", 40, 32, [](cairo_t* cr) { Flat(cr, 40, 32, 8, p::kGoldLight, 0.8); },
         "list row of the best entry"},
        10);
    catalogue.AddSliced({kCommon, "tab_on", 80, 48, [](cairo_t* cr) { Tab(cr, true); }, "selected tab"}, 16,
                        4, 16, 16);
    catalogue.AddSliced({kCommon, "tab_off", 80, 48, [](cairo_t* cr) { Tab(cr, false); }, "unselected tab"},
                        16, 4, 16, 16);
    catalogue.AddSliced({kCommon, "tip_box", 40, 40, [](cairo_t* cr) { Flat(cr, 40, 40, 10, p::kPanel, 1); },
                         "tooltip box (medal tips); tip_arrow below it"},
                        12);
    catalogue.Add({kCommon, "tip_arrow", 24, 12, TipArrow, "arrow under a tip_box, pointing down"});
    // With one flat colour and no corners there is nothing to protect, so the border is 0 and the
    // whole picture stretches.
    catalogue.AddSliced({kCommon, "dim", 8, 8,
                         [](cairo_t* cr) {
                             Flat(cr, 8, 8, 0, {0, 0, 0}, 0.6);
                         },
                         "screen dimmer behind dialogs (stretch over the screen)"},
                        0);
    catalogue.AddSliced({kCommon, "divider", 20, 3, Divider, "thin separator line"}, 2, 0, 2, 0);
    catalogue.Add({kCommon, "toggle_on", 76, 42, [](cairo_t* cr) { Toggle(cr, true); }, "switch, on"});
    catalogue.Add({kCommon, "toggle_off", 76, 42, [](cairo_t* cr) { Toggle(cr, false); }, "switch, off"});
    catalogue.Add(
        {kCommon, "checkbox_on", 44, 44, [](cairo_t* cr) { Checkbox(cr, true); }, "check box, ticked"});
    catalogue.Add(
        {kCommon, "checkbox_off", 44, 44, [](cairo_t* cr) { Checkbox(cr, false); }, "check box, empty"});
    catalogue.Add(
        {kCommon, "radio_on", 44, 44, [](cairo_t* cr) { Radio(cr, true); }, "radio button, chosen"});
    catalogue.Add(
        {kCommon, "radio_off", 44, 44, [](cairo_t* cr) { Radio(cr, false); }, "radio button, not chosen"});
    catalogue.AddSliced({kCommon, "progress_frame", 60, 30, ProgressFrame, "progress bar track"}, 15);
    catalogue.AddSliced(
        {kCommon, "progress_fill", 52, 22, [](cairo_t* cr) { ProgressFill(cr, p::kGreen, p::kGreenDeep); },
         "progress bar fill, green"},
        11);
    catalogue.AddSliced(
        {kCommon, "progress_fill_gold", 52, 22, [](cairo_t* cr) { ProgressFill(cr, p::kGold, p::kGoldDeep); },
         "progress bar fill, gold (gift and daily bars)"},
        11);
    // Borders of 17 on a 36-unit canvas leave a strip of 2 in the middle, so the disc becomes a
    // pill when stretched.
    catalogue.AddSliced(
        {kCommon, "badge_red", 36, 36, Badge, "red count badge, stretches for longer numbers"}, 17);
    catalogue.Add(
        {kCommon, "page_dot_on", 20, 20, [](cairo_t* cr) { Dot(cr, true); }, "page marker, current"});
    catalogue.Add(
        {kCommon, "page_dot_off", 20, 20, [](cairo_t* cr) { Dot(cr, false); }, "page marker, other"});
    catalogue.Add(
        {kCommon, "arrow_left", 56, 58, [](cairo_t* cr) { Arrow(cr, kPi); }, "round previous-page button"});
    catalogue.Add(
        {kCommon, "arrow_right", 56, 58, [](cairo_t* cr) { Arrow(cr, 0); }, "round next-page button"});
    catalogue.Add({kCommon, "arrow_up", 56, 58, [](cairo_t* cr) { Arrow(cr, -kPi / 2); }, "round up button"});
    catalogue.Add(
        {kCommon, "arrow_down", 56, 58, [](cairo_t* cr) { Arrow(cr, kPi / 2); }, "round down button"});
    catalogue.Add({kCommon, "check_mark", 48, 48, CheckMark, "green tick (done, gift checked)"});
    catalogue.Add({kCommon, "check_circle", 48, 48, CheckCircle, "green disc with a tick (solved)"});
    catalogue.Add({kCommon, "badge_new", 90, 36, [](cairo_t* cr) { Tag(cr, "NEW", p::kRed, p::kRedDeep); },
                   "NEW tag (new day, new card back)"});
    catalogue.Add({"Textures/UI", "ad_tip_hot", 90, 36,
                   [](cairo_t* cr) { Tag(cr, "HOT", p::kOrange, p::kRedDeep); },
                   "promotion tag HOT (loaded as a texture)"});
    catalogue.Add({"Textures/UI", "ad_tip_new", 90, 36,
                   [](cairo_t* cr) { Tag(cr, "NEW", p::kGreen, p::kGreenDeep); },
                   "promotion tag NEW (loaded as a texture)"});
    catalogue.Add({"Textures/UI", "ad_tip_free", 90, 36,
                   [](cairo_t* cr) { Tag(cr, "FREE", p::kBlue, p::kBlueDeep); },
                   "promotion tag FREE (loaded as a texture)"});
}

}  // namespace artgen
