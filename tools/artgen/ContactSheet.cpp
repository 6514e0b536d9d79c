/*
 * Lays out the sheet with one routine that runs twice: first with no cairo context, to measure the
 * height, then again to draw into an image of that height. Both passes must move y by the same
 * amounts, so the context checks guard drawing alone and never a position. Cards are built from
 * their separate sprites at fixed steps, while the other pictures flow left to right in titled
 * sections.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <set>

#include "CardLayout.h"
#include "Draw.h"

namespace artgen {

namespace {

constexpr int kSheetWidth = 2760;
constexpr int kMargin = 40;
constexpr int kGap = 16;
constexpr Rgb kSheetBackground = Hex(0x33443D);

// Draws `image` with its top-left corner at (x, y), scaled to w × h pixels the way the game's
// renderer stretches a sprite (bilinear).
void Blit(cairo_t* cr, const Image& image, double x, double y, double w, double h) {
    Saved s(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / image.Width(), h / image.Height());
    cairo_set_source_surface(cr, image.Surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the surface becomes the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
}

// cardX and cardY are already sheet pixels but the box is in reference units, so only the box is
// scaled.
void BlitBox(cairo_t* cr, const Image& image, double cardX, double cardY, const Box& box) {
    Blit(cr, image, cardX + BoxLeft(box) * kPixelsPerUnit, cardY + BoxTop(box) * kPixelsPerUnit,
         box.w * kPixelsPerUnit, box.h * kPixelsPerUnit);
}

// A card composed from its sprites exactly as card_layout.json places them.
void ComposeCard(cairo_t* cr, const ImageSet& images, Suit suit, int rank, int style, double x, double y) {
    const StyleLayout& l = LayoutOf(style);
    const FaceSprites face = FaceOf(suit, rank, style);
    const Box card{0, 0, kCardWidth, kCardHeight};
    // Painted back to front: the shadow must come before the card face, and the face before the
    // marks on it.
    BlitBox(cr, images.at("Card-Shadow"), x, y, kShadowBox);
    BlitBox(cr, images.at("Card-Front"), x, y, card);
    BlitBox(cr, images.at(face.rank), x, y, l.rank);
    BlitBox(cr, images.at(face.pip), x, y, l.pip);
    BlitBox(cr, images.at(face.centre), x, y, rank > 10 ? l.court : l.centrePip);
}

void Title(cairo_t* cr, const char* text, double y) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 30);
    cairo_set_source_rgb(cr, 0.92, 0.95, 0.93);
    cairo_move_to(cr, kMargin, y + 30);
    cairo_show_text(cr, text);
}

// A cursor for left-to-right rows: (x, y) is the next free corner and rowHeight the tallest item
// so far in the current row.
struct Flow {
    double x = kMargin, y, rowHeight = 0;

    // Top-left for the next item of size w × h, wrapping to a new row when needed.
    std::pair<double, double> Place(double w, double h) {
        // The usable right edge is 2760 - 40 = 2720, so an item 500 wide at x 2300 wraps. An item
        // too wide for any row stays put if it is already at the left margin, which avoids an
        // empty row.
        if (x + w > kSheetWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        std::pair<double, double> at{x, y};
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
        return at;
    }
    double Bottom() const { return y + rowHeight; }
};

constexpr double kCardStep = kCardWidth * kPixelsPerUnit + 20;
constexpr double kCardRow = kCardHeight * kPixelsPerUnit + 24;

// Lays the whole sheet out; with cr null it only measures and returns the height.
double Layout(cairo_t* cr, const Catalogue& catalogue, const ImageSet& images) {
    double y = kMargin;
    for (int style = 0; style < kStyles; ++style) {
        if (cr) Title(cr, style == 0 ? "Style 0: classic" : "Style 1: large indices", y);
        y += 50;
        for (Suit suit : kSuits) {
            for (int rank = 1; rank <= 13; ++rank)
                if (cr) ComposeCard(cr, images, suit, rank, style, kMargin + (rank - 1) * kCardStep, y);
            y += kCardRow;
        }
        y += 20;
    }
    // Shared by all the sections, so a picture appears once, in the first section that wants it.
    std::set<std::string> shown;
    auto section = [&](const char* title, auto&& wanted, double scale) {
        if (cr) Title(cr, title, y);
        Flow flow{kMargin, y + 50};
        for (const Picture& picture : catalogue.pictures) {
            if (shown.count(picture.name) != 0 || !wanted(picture)) continue;
            shown.insert(picture.name);
            const Image& image = images.at(picture.name);
            const double w = image.Width() * scale, h = image.Height() * scale;
            const auto [px, py] = flow.Place(w, h);
            if (cr) Blit(cr, image, px, py, w, h);
        }
        y = flow.Bottom() + 40;
    };
    section(
        "Card backs", [](const Picture& p) { return p.folder == "UI/Backs"; }, 1.0);
    section(
        "Table backdrops", [](const Picture& p) { return p.folder == "Textures/UI/BG"; }, 0.19);
    section(
        "Card extras", [](const Picture& p) { return p.folder == "UI/Cards" && !p.about.empty(); }, 1.0);
    // Must stay last: it accepts anything with an about text, and would otherwise take the backs
    // and other extras from their own sections.
    section(
        "Interface", [](const Picture& p) { return !p.about.empty(); }, 1.0);
    return y;
}

}  // namespace

Image ContactSheet(const Catalogue& catalogue, const ImageSet& images) {
    // The cast drops any fraction of a pixel, which the added margin more than covers.
    const int height = static_cast<int>(Layout(nullptr, catalogue, images)) + kMargin;
    Image sheet(kSheetWidth, height, true);
    Context cr(sheet);
    SetColor(cr, kSheetBackground);
    cairo_paint(cr);
    Layout(cr, catalogue, images);
    return sheet;
}

}  // namespace artgen
