/*
 * Splits marked-up text into runs of one colour, scanning from left to right with a stack of the
 * open colours.
 */
#include "engine/ui/RichText.h"

namespace engine {

namespace {

// Length of the colour tag at the start of s that Color::FromHex accepts, and its colour; 0 if none.
size_t ColorTag(std::string_view s, Color& color) {
    if (s.size() >= 8 && s[0] == '[' && s[7] == ']' && Color::FromHex(s.data() + 1, 6, color)) return 8;
    constexpr std::string_view open = "<color=#";
    if (!s.starts_with(open)) return 0;
    const size_t close = s.find('>', open.size());
    if (close == std::string_view::npos) return 0;
    const int digits = int(close - open.size());
    // The length includes the closing bracket: with six digits close is 14 and 15 is returned.
    return Color::FromHex(s.data() + open.size(), digits, color) ? close + 1 : 0;
}

size_t MatchAny(std::string_view s, std::initializer_list<std::string_view> tags) {
    for (std::string_view tag : tags)
        if (s.starts_with(tag)) return tag.size();
    return 0;
}

}  // namespace

void ParseMarkup(std::string_view text, std::vector<MarkupRun>& out) {
    out.clear();
    std::vector<Color> stack;
    size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest[0] == '[' || rest[0] == '<') {
            Color color;
            if (size_t n = ColorTag(rest, color)) {
                stack.push_back(color);
                i += n;
                continue;
            }
            if (size_t n = MatchAny(rest, {"[-]", "</color>"})) {
                // Either spelling closes either kind of tag, and a closing tag with nothing open
                // is dropped without effect.
                if (!stack.empty()) stack.pop_back();
                i += n;
                continue;
            }
            // Bold tags are removed but change nothing in the runs.
            if (size_t n = MatchAny(rest, {"[b]", "[/b]", "<b>", "</b>"})) {
                i += n;
                continue;
            }
        }
        std::optional<Color> current;
        if (!stack.empty()) current = stack.back();
        // A new run starts only when the colour changes, so a removed bold tag does not split one.
        // Brackets that match no tag arrive here and stay as text.
        if (out.empty() || out.back().color != current) out.push_back({{}, current});
        out.back().text += rest[0];
        ++i;
    }
}

}  // namespace engine
