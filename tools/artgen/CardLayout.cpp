/*
 * Holds the positions of the card pieces for both face styles and turns them into JSON, sprite
 * names and drawing offsets. LayoutOf and LayoutJson read the same table, so the drawn faces and
 * the exported layout agree. The name functions share one suffix rule, and FaceOf combines them
 * into the three sprites of a face. BoxLeft and BoxTop convert from centre-based, y-up boxes to
 * cairo's top-left, y-down space.
 */
#include "CardLayout.h"

#include "Catalogue.h"

namespace artgen {

namespace {

// Style 0: classic corner index with the pip below it; style 1: large index and pip across the
// top half for small screens.
const StyleLayout kLayouts[kStyles] = {
    {{-33, 48.5, 24, 27}, {-33, 24, 17, 17}, {7, -16, 52, 52}, {9, -15, 66, 92}},
    {{-22, 38, 46, 46}, {25, 39, 36, 36}, {0, -26, 58, 58}, {0, -27, 86, 74}},
};

nlohmann::json BoxJson(const Box& b) {
    return {{"x", b.x}, {"y", b.y}, {"w", b.w}, {"h", b.h}};
}

std::string StyleSuffix(int style) {
    return style == 0 ? "" : "-s2";
}

}  // namespace

// The index is not checked: style must be from 0 to kStyles - 1.
const StyleLayout& LayoutOf(int style) {
    return kLayouts[style];
}

nlohmann::json LayoutJson() {
    nlohmann::json styles = nlohmann::json::array();
    // The position in the array is the style number.
    for (int s = 0; s < kStyles; ++s) {
        const StyleLayout& l = kLayouts[s];
        styles.push_back({{"rank", BoxJson(l.rank)},
                          {"pip", BoxJson(l.pip)},
                          {"centre_pip", BoxJson(l.centrePip)},
                          {"court", BoxJson(l.court)}});
    }
    return {{"units", "reference units; x right and y up from the card centre; w, h the drawn size"},
            {"card", {{"w", kCardWidth}, {"h", kCardHeight}}},
            {"front", "Card-Front"},
            {"shadow", {{"sprite", "Card-Shadow"}, {"box", BoxJson(kShadowBox)}}},
            {"lifted_shadow", {{"sprite", "Card-Shadow-Lifted"}, {"box", BoxJson(kLiftedShadowBox)}}},
            {"hint", {{"sprite", "Card-Hint"}, {"box", BoxJson(kHintBox)}}},
            {"site_effect", {{"sprite", "Card-Effect-{suit}"}, {"box", BoxJson(kEffectBox)}}},
            {"styles", styles}};
}

std::string RankSpriteName(int rank, bool red, int style) {
    return std::string(red ? "Card-Red-Num-" : "Card-Black-Num-") + TwoDigits(rank) + StyleSuffix(style);
}

std::string PipSpriteName(Suit suit, int style) {
    return "Card-Color-" + SuitName(suit) + StyleSuffix(style);
}

std::string CourtSpriteName(int rank, Suit suit, int style) {
    // Anything other than 11 or 12 becomes a king, so callers pass only ranks above 10, as FaceOf
    // does.
    const char* who = rank == 11 ? "Jack" : rank == 12 ? "Queen" : "King";
    return std::string("Card-Texture-") + who + SuitName(suit) + StyleSuffix(style);
}

FaceSprites FaceOf(Suit suit, int rank, int style) {
    return {RankSpriteName(rank, IsRed(suit), style), PipSpriteName(suit, style),
            rank > 10 ? CourtSpriteName(rank, suit, style) : PipSpriteName(suit, style)};
}

double BoxLeft(const Box& box) {
    // For the style 0 rank box this gives 47 - 33 - 12 = 2, and BoxTop gives 65 - 48.5 - 13.5 = 3.
    return kCardWidth / 2 + box.x - box.w / 2;
}
double BoxTop(const Box& box) {
    return kCardHeight / 2 - box.y - box.h / 2;
}

}  // namespace artgen
