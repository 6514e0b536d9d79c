// Letters and digits drawn as stroked vector paths (no fonts): the card indices, medal numbers and
// the short words on tags. Supported: 0-9, + and the capitals A E F H J K L N O Q R T W.
#pragma once

#include <cairo.h>

#include <string_view>

namespace artgen {

// Width of `text` set at cap height `height`, before any condensing.
double TextWidth(std::string_view text, double height);

// Strokes `text` with the current source, centred on (cx, cy), cap height `height`; `weight` is the
// stroke width as a fraction of the height. Text wider than maxWidth (when > 0) is condensed.
void StrokeText(cairo_t* cr, std::string_view text, double cx, double cy, double height, double weight,
                double maxWidth = 0);

}  // namespace artgen
