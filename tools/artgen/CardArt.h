// Drawing of the card pieces, shared by the piece pictures, the style previews and the contact sheet.
#pragma once

#include <cairo.h>

#include <string>

#include "Suits.h"

namespace artgen {

std::string RankLabel(int rank);

// Each draws into a w × h box at the origin (reference units).
void DrawPlate(cairo_t* cr);
void DrawRank(cairo_t* cr, int rank, bool red, int style, double w, double h);
void DrawPip(cairo_t* cr, Suit suit, double size);
void DrawCourt(cairo_t* cr, int rank, Suit suit, int style, double w, double h);

// A whole face: plate and pieces placed as the card layout says.
void DrawFace(cairo_t* cr, Suit suit, int rank, int style);

// The rounded outline of a card at the origin.
void CardOutline(cairo_t* cr, double inset = 0);

}  // namespace artgen
