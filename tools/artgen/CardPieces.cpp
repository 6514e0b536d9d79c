/*
 * Draws the pieces of a card face, its shadows and effects and the empty-pile markers, and
 * registers them as sprites. The same piece functions serve the single sprites and DrawFace, which
 * places them by the style's layout, so the previews match the parts. Most shapes start from
 * CardOutline or a rounded rectangle derived from the card size. Pictures larger than the card
 * centre it in their box, whose size comes from the layout constants. AddCardPieces ties each
 * drawing function to a name and a size.
 */
#include <cmath>
#include <numbers>

#include "CardArt.h"
#include "CardLayout.h"
#include "Catalogue.h"
#include "Glyphs.h"
#include "Image.h"
#include "Palette.h"

namespace artgen {

namespace p = palette;

// The card's corner radius in reference units; outlines drawn outside the card add their distance
// to it so that the curves stay parallel.
constexpr double kCorner = 7;

std::string RankLabel(int rank) {
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            // Ranks 2 to 10 become their digits. Other numbers are not rejected, so 0 would give
            // "0".
            return std::to_string(rank);
    }
}

void CardOutline(cairo_t* cr, double inset) {
    // The radius shrinks with the inset but more slowly: at 1.5 the corner is 7 - 0.9 = 6.1.
    RoundedRect(cr, inset, inset, kCardWidth - 2 * inset, kCardHeight - 2 * inset, kCorner - inset * 0.6);
}

void DrawPlate(cairo_t* cr) {
    // Half of the 0.9 line lies outside the path, so the inset of 0.5 keeps the edge 0.05 inside
    // the picture and uncut.
    CardOutline(cr, 0.5);
    SetVertical(cr, 0, p::kPaper, kCardHeight, p::kPaperShade);
    cairo_fill_preserve(cr);
    SetColor(cr, p::kPaperEdge);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

void DrawRank(cairo_t* cr, int rank, bool red, int style, double w, double h) {
    const Rgb ink = red ? p::kRed : p::kInk;
    const Rgb deep = red ? p::kRedDeep : p::kInkDeep;
    const double cap = h * (style == 0 ? 0.80 : 0.80);
    // The gradient covers just the height of the letters: for h = 27 the cap height is 21.6 and it
    // runs from 2.7 to 24.3. It is set first because StrokeText is given no colour and uses the
    // current source.
    SetVertical(cr, (h - cap) / 2, Lighter(ink, 0.06), (h + cap) / 2, deep);
    StrokeText(cr, RankLabel(rank), w / 2, h / 2, cap, style == 0 ? 0.15 : 0.16, w * 0.96);
}

void DrawPip(cairo_t* cr, Suit suit, double size) {
    const double c = size / 2;
    // The factor 0.96 leaves a narrow margin, about 1 unit on each side for a 52-unit pip.
    FillPip(cr, suit, c, c, size * 0.96);
    // A soft sheen across the upper part keeps the large pip from looking flat.
    Saved s(cr);
    // The path takes the same centre and size as the filled pip, so the clip keeps the sheen
    // exactly on the symbol.
    PipPath(cr, suit, c, c, size * 0.96);
    cairo_clip(cr);
    SetRadial(cr, c * 0.7, c * 0.55, size * 0.55, {1, 1, 1}, {1, 1, 1}, 0.22, 0.0);
    cairo_paint(cr);
}

namespace {

void Place(cairo_t* cr, const Box& box, const std::function<void(cairo_t*)>& draw) {
    Saved s(cr);
    // The piece functions draw from their own origin, so moving to the box corner is enough to
    // place them. The saved state keeps the shift from adding up from one piece to the next.
    cairo_translate(cr, BoxLeft(box), BoxTop(box));
    draw(cr);
}

}  // namespace

void DrawFace(cairo_t* cr, Suit suit, int rank, int style) {
    const StyleLayout& l = LayoutOf(style);
    DrawPlate(cr);
    Place(cr, l.rank, [&](cairo_t* c) { DrawRank(c, rank, IsRed(suit), style, l.rank.w, l.rank.h); });
    Place(cr, l.pip, [&](cairo_t* c) { DrawPip(c, suit, l.pip.w); });
    // Only jacks, queens and kings use the court box, which need not be square; pips take a single
    // size from the box width.
    if (rank > 10)
        Place(cr, l.court, [&](cairo_t* c) { DrawCourt(c, rank, suit, style, l.court.w, l.court.h); });
    else
        Place(cr, l.centrePip, [&](cairo_t* c) { DrawPip(c, suit, l.centrePip.w); });
}

namespace {

const std::string kCards = "UI/Cards";

// The card outline is centred in the box, with a margin of 7 units for the resting shadow and 13
// for the lifted one, which gives the blur room to fade. No downward offset is drawn here: the
// layout box carries it in y (-2.5 and -6), so adding one would shift the shadow twice.
void CardShadow(cairo_t* cr, const Box& box, double blur, double alpha) {
    SoftShadow(
        cr,
        [&](cairo_t* c) {
            cairo_translate(c, (box.w - kCardWidth) / 2, (box.h - kCardHeight) / 2);
            CardOutline(c);
        },
        0, 0, blur, alpha);
}

void HintFrame(cairo_t* cr) {
    // One margin serves both directions because the hint box adds 20 units to the width and to the
    // height, which gives 10 on each side.
    const double m = (kHintBox.w - kCardWidth) / 2;
    auto ring = [m](cairo_t* c) {
        // The ring runs 1.5 units outside the card. Its corners end 8.5 + 8.5 = 17 units from the
        // edge of the box, within the 20 passed to AddSliced; a larger radius or margin has to
        // respect that.
        RoundedRect(c, m - 1.5, m - 1.5, kCardWidth + 3, kCardHeight + 3, kCorner + 1.5);
    };
    Glow(cr, ring, 5, 4, p::kHint, 0.9);
    ring(cr);
    SetColor(cr, Lighter(p::kHint, 0.35));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
}

// Translucent rounded outline that marks an empty pile on the felt.
void EmptyOutline(cairo_t* cr) {
    // With a line width of 2 the inset of 1.5 leaves half a unit free around the outline.
    CardOutline(cr, 1.5);
    SetColor(cr, {1, 1, 1}, 0.10);
    cairo_fill_preserve(cr);
    SetColor(cr, {1, 1, 1}, 0.42);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// An empty foundation takes whichever ace comes first: it shows the ace, not a suit.
void EmptyFoundation(cairo_t* cr) {
    EmptyOutline(cr);
    SetColor(cr, {1, 1, 1}, 0.40);
    StrokeText(cr, "A", kCardWidth / 2, kCardHeight / 2, 44, 0.13);
}

void EmptyColumn(cairo_t* cr) {
    EmptyOutline(cr);
    SetColor(cr, {1, 1, 1}, 0.30);
    StrokeText(cr, "K", kCardWidth / 2, kCardHeight / 2, 40, 0.12);
}

// A circular arrow: the stock can be turned over again.
void EmptyStock(cairo_t* cr) {
    EmptyOutline(cr);
    const double cx = kCardWidth / 2, cy = kCardHeight / 2, r = 22;
    const double pi = std::numbers::pi;
    // Angles grow clockwise because y points down. The arc runs from -54 to about 256 degrees and
    // leaves a gap of some 50 degrees, about 19 units along the circle, where the arrowhead fits.
    const double start = -pi * 0.30, end = pi * 1.42;
    SetColor(cr, {1, 1, 1}, 0.55);
    cairo_set_line_width(cr, 6.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx, cy, r, start, end);
    cairo_stroke(cr);
    const double ax = cx + r * std::cos(start), ay = cy + r * std::sin(start);
    const double tx = -std::sin(start), ty = std::cos(start);  // direction of travel at the start
    const double nx = std::cos(start), ny = std::sin(start);
    // The tip lies 12 units back from the start of the arc, so the arrow points anticlockwise into
    // the gap. The base is 20 wide and reaches 2 units over the arc, so no seam shows between
    // them.
    cairo_move_to(cr, ax - tx * 12, ay - ty * 12);
    cairo_line_to(cr, ax + nx * 10 + tx * 2, ay + ny * 10 + ty * 2);
    cairo_line_to(cr, ax - nx * 10 + tx * 2, ay - ny * 10 + ty * 2);
    cairo_close_path(cr);
    // Stroking the head with round joins softens its corners and makes it 1 unit larger all round.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

Rgb EffectTint(Suit suit) {
    switch (suit) {
        case Suit::Diamonds:
            return p::kOrange;
        case Suit::Hearts:
            return p::kPink;
        case Suit::Spades:
            return p::kBlue;
        case Suit::Clubs:
            return p::kGreen;
    }
    // Reached only for a value outside the four suits; it keeps the function returning a colour on
    // every path.
    return p::kGold;
}

// A four-pointed sparkle.
void Sparkle(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x, y - r);
    // Both control points sit at the same spot close to the centre, which pulls the side inward.
    // Halfway along, the curve is about 0.215 * r from the centre in x and in y, so for r = 9 that
    // is about 1.9.
    cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
    cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
    cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
    cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
    cairo_close_path(cr);
}

void SiteEffect(cairo_t* cr, Suit suit) {
    const Rgb tint = EffectTint(suit);
    const double cx = kEffectBox.w / 2, cy = kEffectBox.h / 2;
    const double m = (kEffectBox.w - kCardWidth) / 2, mt = (kEffectBox.h - kCardHeight) / 2;
    // A halo around the card, clear over the card itself so the arriving card stays readable.
    SetRadial(cr, cx, cy, kEffectBox.h * 0.5, Lighter(tint, 0.5), tint, 0.8, 0.0);
    cairo_paint(cr);
    {
        Saved s(cr);
        // DEST_OUT removes what is already painted in proportion to the source alpha, so 15 per
        // cent of the halo remains over the card; the colour itself has no effect. The block
        // restores the normal operator, without which the ring would erase too. The cut must come
        // before the ring and sparkles so that it does not thin them.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        // The cut stops 3 units inside the card edge, so the halo still reaches under the rim of
        // the card.
        RoundedRect(cr, m + 3, mt + 3, kCardWidth - 6, kCardHeight - 6, kCorner);
        SetColor(cr, {0, 0, 0}, 0.85);
        cairo_fill(cr);
    }
    auto ring = [&](cairo_t* c) {
        RoundedRect(c, m - 2, mt - 2, kCardWidth + 4, kCardHeight + 4, kCorner + 2);
    };
    Glow(cr, ring, 6, 5, Lighter(tint, 0.4), 1.0);
    ring(cr);
    SetColor(cr, Lighter(tint, 0.75), 0.95);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Sparkles on a loose ring around the card, sizes and angles fixed so the output never varies.
    const double sizes[] = {9, 5, 7, 4, 10, 5, 6, 4, 8, 5};
    // The count must match the number of sizes. Even sparkles lie on a wider ellipse than odd
    // ones, and the outer radius leaves room for the big ones: number 4 has its centre about 14
    // units from the left edge and a radius of 10.
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * std::numbers::pi / 10 + 0.3;
        const double rx = kEffectBox.w * (i % 2 == 0 ? 0.44 : 0.37),
                     ry = kEffectBox.h * (i % 2 == 0 ? 0.44 : 0.38);
        const double x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
        Glow(
            cr, [&](cairo_t* c) { Circle(c, x, y, sizes[i] * 0.3); }, sizes[i] * 0.4, 3, tint, 0.9);
        // The sparkle goes on after its glow so that the star stays crisp.
        Sparkle(cr, x, y, sizes[i]);
        SetColor(cr, Lighter(tint, 0.85));
        cairo_fill(cr);
    }
}

}  // namespace

// The names must agree with those in LayoutJson and FaceOf, since the layout refers to these
// sprites by name.
void AddCardPieces(Catalogue& catalogue) {
    for (int style = 0; style < kStyles; ++style) {
        const StyleLayout& l = LayoutOf(style);
        // Each rank is drawn in both colours, because the rank picture carries no suit; that makes
        // 26 pictures per style.
        for (int rank = 1; rank <= 13; ++rank)
            for (bool red : {false, true})
                catalogue.Add({kCards,
                               RankSpriteName(rank, red, style),
                               l.rank.w,
                               l.rank.h,
                               [=](cairo_t* cr) { DrawRank(cr, rank, red, style, l.rank.w, l.rank.h); },
                               {}});
        // The pip is registered once per style, at the size of the centre pip, which in both
        // layouts is larger than the corner one, so the small place only scales it down.
        for (Suit suit : kSuits)
            catalogue.Add({kCards,
                           PipSpriteName(suit, style),
                           l.centrePip.w,
                           l.centrePip.w,
                           [=](cairo_t* cr) { DrawPip(cr, suit, l.centrePip.w); },
                           {}});
        // The name counts from 1 and the description from 0, so style 0 is Card-Style-01.
        // Capturing by value copies the layout as well, even though l is a reference.
        catalogue.Add({kCards, "Card-Style-0" + std::to_string(style + 1), kCardWidth, kCardHeight,
                       [=](cairo_t* cr) { DrawFace(cr, Suit::Hearts, 13, style); },
                       "preview of card-face style " + std::to_string(style) + " (king of hearts)"});
    }
    catalogue.Add(
        {kCards, "Card-Front", kCardWidth, kCardHeight, DrawPlate, "card front plate (both styles)"});
    catalogue.Add({kCards, "Card-Shadow", kShadowBox.w, kShadowBox.h,
                   [](cairo_t* cr) { CardShadow(cr, kShadowBox, 2.5, 0.38); },
                   "soft shadow under a resting card (box in card_layout.json)"});
    catalogue.Add({kCards, "Card-Shadow-Lifted", kLiftedShadowBox.w, kLiftedShadowBox.h,
                   [](cairo_t* cr) { CardShadow(cr, kLiftedShadowBox, 6, 0.42); },
                   "wider shadow under a dragged card"});
    catalogue.AddSliced({kCards, "Card-Hint", kHintBox.w, kHintBox.h, HintFrame,
                         "glowing frame around a hinted card (card size + 20 units)"},
                        20);
    catalogue.Add(
        {kCards, "Card-Empty", kCardWidth, kCardHeight, EmptyOutline, "empty pile outline (waste)"});
    catalogue.Add({kCards, "Card-Empty-Column", kCardWidth, kCardHeight, EmptyColumn,
                   "empty tableau column (faint K)"});
    catalogue.Add({kCards, "Card-Empty-Stock", kCardWidth, kCardHeight, EmptyStock,
                   "empty stock: tap to turn the waste over"});
    catalogue.Add({kCards, "Card-Empty-Foundation", kCardWidth, kCardHeight, EmptyFoundation,
                   "empty foundation, marked A"});
    // The suffix from SuitName fills the {suit} slot of the site_effect name in the layout.
    for (Suit suit : kSuits) {
        catalogue.Add({kCards, "Card-Effect-" + SuitName(suit), kEffectBox.w, kEffectBox.h,
                       [=](cairo_t* cr) { SiteEffect(cr, suit); },
                       "foundation arrival glow and sparkles, tinted for the suit"});
    }
}

}  // namespace artgen
