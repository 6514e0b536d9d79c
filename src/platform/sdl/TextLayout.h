#pragma once
#include <cstddef>
#include <vector>

#include "engine/Renderer.h"
#include "platform/sdl/FontLibrary.h"

namespace platform {

// A stretch of one run drawn with one face on one line.
struct TextPiece {
    int line = 0;
    int run = 0;
    std::size_t begin = 0, end = 0;  // bytes of the run's text
    FontFace face = FontFace::Main;
    int x = 0;  // from the line's left edge
    int y = 0;  // top of the face's line box, from the block's top edge
};

// Runs laid out in lines, in pixels.
struct TextBlock {
    std::vector<TextPiece> pieces;
    std::vector<int> lineWidths;
    int width = 0, height = 0;
};

// Lays the runs out on one line, or wrapped at wrapWidth when it is positive. Lines break at '\n'
// and, when wrapping, at spaces and around CJK characters; a word wider than the line overflows.
TextBlock LayOutText(FontLibrary& fonts, const std::vector<engine::TextRun>& runs, int pixelSize, bool bold,
                     float lineSpacing, float wrapWidth);

}  // namespace platform
