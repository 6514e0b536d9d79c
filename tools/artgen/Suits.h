// The four suits: names, colours and the pip shapes.
#pragma once

#include <cairo.h>

#include <array>
#include <string>

#include "Draw.h"

namespace artgen {

enum class Suit { Diamonds, Hearts, Spades, Clubs };

constexpr std::array<Suit, 4> kSuits = {Suit::Diamonds, Suit::Hearts, Suit::Spades, Suit::Clubs};

std::string SuitName(Suit suit);
bool IsRed(Suit suit);
Rgb SuitColor(Suit suit);
Rgb SuitColorDeep(Suit suit);

// Adds the pip outline, `size` tall, centred on (cx, cy).
void PipPath(cairo_t* cr, Suit suit, double cx, double cy, double size);

// Fills the pip with its suit colour and a soft top-to-bottom shading.
void FillPip(cairo_t* cr, Suit suit, double cx, double cy, double size);

}  // namespace artgen
