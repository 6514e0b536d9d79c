#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A piece of text in one colour; no colour: the label's own.
struct MarkupRun {
    std::string text;
    std::optional<Color> color;
    bool operator==(const MarkupRun&) const = default;
};

// Splits text with colour markup into runs. "[rrggbb]" and "<color=#rrggbb>" (or "#rrggbbaa")
// start a colour; "[-]" and "</color>" return to the colour before; "[b]", "[/b]", "<b>" and
// "</b>" are removed. Any other bracketed text is plain text.
void ParseMarkup(std::string_view text, std::vector<MarkupRun>& out);

}  // namespace engine
