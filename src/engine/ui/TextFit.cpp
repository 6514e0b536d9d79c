#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr const char* kEllipsis = "\u2026";

// Where each character of the whole text starts, in bytes, and where the text ends.
std::vector<std::size_t> CharacterStarts(const std::vector<TextRun>& runs) {
    std::vector<std::size_t> starts;
    std::size_t offset = 0;
    for (const TextRun& run : runs) {
        for (std::size_t i = 0; i < run.text.size(); ++i)
            if ((static_cast<unsigned char>(run.text[i]) & 0xC0) != 0x80) starts.push_back(offset + i);
        offset += run.text.size();
    }
    starts.push_back(offset);
    return starts;
}

// fontSize, the whole sizes below it down to the least size, and the least size: largest first.
std::vector<float> Sizes(const TextFitRules& rules) {
    const float least = std::min(rules.leastSize, rules.fontSize);
    std::vector<float> sizes{rules.fontSize};
    for (float s = std::ceil(rules.fontSize) - 1; s >= least; --s) sizes.push_back(s);
    if (least < sizes.back()) sizes.push_back(least);
    return sizes;
}

}  // namespace

void CutText(const std::vector<TextRun>& runs, std::size_t keep, std::vector<TextRun>& cut) {
    cut.clear();
    for (const TextRun& run : runs) {
        if (keep == 0) break;
        const std::size_t n = std::min(keep, run.text.size());
        cut.push_back({run.text.substr(0, n), run.color});
        keep -= n;
    }
    while (!cut.empty()) {
        std::string& text = cut.back().text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (!text.empty()) break;
        cut.pop_back();
    }
    if (cut.empty()) cut.push_back({"", runs.empty() ? Color{} : runs.front().color});
    cut.back().text += kEllipsis;
}

TextFit FitText(const std::vector<TextRun>& runs, Vector2 box, const TextFitRules& rules,
                const TextMeasure& measure) {
    TextFit fit{rules.fontSize};
    if (box.x <= 0 || box.y <= 0) return fit;
    auto fits = [&](const std::vector<TextRun>& text, float size) {
        const Vector2 m = measure(text, size);
        return m.x <= box.x && m.y <= box.y;
    };
    // The measure grows with the size, so the first size that fits is found by halves.
    const std::vector<float> sizes = Sizes(rules);
    auto found =
        std::partition_point(sizes.begin(), sizes.end(), [&](float size) { return !fits(runs, size); });
    if (found != sizes.end()) {
        fit.size = *found;
        return fit;
    }
    fit.size = sizes.back();
    // A line too low for its box is left whole when it fits the width.
    auto fitsAtLeast = [&](const std::vector<TextRun>& text) {
        return rules.wrap ? fits(text, fit.size) : measure(text, fit.size).x <= box.x;
    };
    if (fitsAtLeast(runs)) return fit;
    // The longest beginning that fits with the ellipsis; when not even that fits, the whole text.
    std::vector<TextRun> cut;
    auto cutFits = [&](std::size_t keep) {
        CutText(runs, keep, cut);
        return fitsAtLeast(cut);
    };
    const std::vector<std::size_t> starts = CharacterStarts(runs);
    if (!cutFits(0)) return fit;
    auto first = std::partition_point(starts.begin() + 1, starts.end() - 1, cutFits);
    fit.keep = *(first - 1);
    return fit;
}

}  // namespace engine
