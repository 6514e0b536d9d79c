// Where each piece of a card face sits, per face style, and the sprite names of the pieces.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "Suits.h"

namespace artgen {

constexpr double kCardWidth = 94;
constexpr double kCardHeight = 130;
constexpr int kStyles = 2;

// A piece's centre (x right, y up from the card centre) and size, in reference units.
struct Box {
    double x, y, w, h;
};

struct StyleLayout {
    Box rank;       // rank image in the corner
    Box pip;        // small suit pip beside the rank
    Box centrePip;  // the large pip of ranks 1-10
    Box court;      // the picture of jacks, queens and kings
};

const StyleLayout& LayoutOf(int style);

// Card-sized pictures that extend beyond the card.
constexpr Box kShadowBox{0, -2.5, 108, 144};
constexpr Box kLiftedShadowBox{0, -6, 120, 156};
constexpr Box kHintBox{0, 0, kCardWidth + 20, kCardHeight + 20};
constexpr Box kEffectBox{0, 0, 170, 206};

nlohmann::json LayoutJson();

std::string RankSpriteName(int rank, bool red, int style);
std::string PipSpriteName(Suit suit, int style);
std::string CourtSpriteName(int rank, Suit suit, int style);

// The sprite names of a card face's three pieces: rank, small pip, centre picture.
struct FaceSprites {
    std::string rank, pip, centre;
};
FaceSprites FaceOf(Suit suit, int rank, int style);

// Top-left corner of a box in card picture space (origin top-left of the card, y down).
double BoxLeft(const Box& box);
double BoxTop(const Box& box);

}  // namespace artgen
