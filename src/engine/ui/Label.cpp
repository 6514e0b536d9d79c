/*
 * Turns a string into coloured runs, finds the size and the cut at which they fit the rectangle,
 * and draws them. Draw takes the size from Fit, which measures through Measure, and the runs from
 * FittedRuns. Parsing and fitting happen on demand and are kept behind flags that SetText clears.
 * The colours are not kept: each call of runs sets them afresh.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteDrawing.h"
#include "engine/ui/UiProperties.h"

namespace engine {

void Label::Configure(const TemplateProperties& properties) {
    ConfigureDrawable(*this, properties);
    if (properties.Has("text")) SetText(properties.GetString("text"));
    fontSize = properties.GetFloat("fontSize", fontSize);
    bold = properties.GetBool("bold", bold);
    alignment = TextAnchorProperty(properties, "alignment", alignment);
    wrap = properties.GetBool("wrap", wrap);
    lineSpacing = properties.GetFloat("lineSpacing", lineSpacing);
    richText = properties.GetBool("richText", richText);
    bestFit = properties.GetBool("bestFit", bestFit);
    minFontSize = properties.GetFloat("minFontSize", minFontSize);
}

void Label::SetText(std::string text) {
    if (text == text_ && parsed_) return;
    text_ = std::move(text);
    parsed_ = false;
    fitValid_ = false;
}

void Label::Parse() {
    parsed_ = true;
    runs_.clear();
    runColors_.clear();
    if (!richText) {
        if (!text_.empty()) {
            // runs_ and runColors_ grow together, one entry each, because runs pairs them by
            // index; an empty colour means the label's own.
            runs_.push_back({text_, color});
            runColors_.emplace_back();
        }
        return;
    }
    std::vector<MarkupRun> parsed;
    ParseMarkup(text_, parsed);
    for (MarkupRun& run : parsed) {
        runs_.push_back({std::move(run.text), color});
        runColors_.push_back(run.color);
    }
}

const std::vector<TextRun>& Label::runs() {
    if (!parsed_) Parse();
    for (size_t i = 0; i < runs_.size(); ++i) {
        const std::optional<Color>& tag = runColors_[i];
        // Set on each call because the label's colour may have changed and Draw leaves its tinted
        // colours in these runs. A tag keeps its hue but fades with the label: tag alpha 1 and
        // label alpha 0.5 give 0.5.
        runs_[i].color = tag ? tag->WithAlpha(tag->a * color.a) : color;
    }
    return runs_;
}

TextStyle Label::Style(float size, float pixelsPerUnit) const {
    TextStyle style;
    style.pixelSize = size * pixelsPerUnit;
    style.bold = bold;
    style.anchor = alignment;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    return style;
}

Vector2 Label::Measure(const std::vector<TextRun>& text, float size) {
    const float ppu = Screen::pixelsPerUnit();
    const float wrapWidth = wrap ? transform().rectSize().x * ppu : 0;
    const Vector2 pixels = Engine::Get().platform().renderer().MeasureText(text, Style(size, ppu), wrapWidth);
    // Measured in pixels and brought back to world units: at 2 pixels per unit, size 30 is
    // measured at 60, and 200 pixels wide comes back as 100.
    return pixels / ppu;
}

float Label::preferredWidth() {
    return Measure(runs(), fontSize).x;
}
float Label::preferredHeight() {
    return Measure(runs(), fontSize).y;
}

const TextFit& Label::Fit() {
    const Vector2 rect = transform().rectSize();
    const float scale = Screen::pixelsPerUnit();
    if (fitValid_ && rect == fitRect_ && scale == fitScale_ && fontSize == fitFontSize_ &&
        minFontSize == fitMin_ && bestFit == fitBest_ && wrap == fitWrap_)
        return fit_;
    TextFitRules rules{fontSize, fontSize, wrap};
    // With fontSize 30 and minFontSize 10 the limit is max(10, 24) = 24. Without bestFit it stays
    // at fontSize, so the text cannot shrink.
    if (bestFit) rules.leastSize = std::max(minFontSize, fontSize * kLeastFitScale);
    fit_ = FitText(runs(), rect, rules,
                   [this](const std::vector<TextRun>& text, float size) { return Measure(text, size); });
    if (fit_.keep != TextFit::kWhole) CutText(runs(), fit_.keep, cut_);
    fitValid_ = true;
    fitRect_ = rect;
    fitScale_ = scale;
    fitFontSize_ = fontSize;
    fitMin_ = minFontSize;
    fitBest_ = bestFit;
    fitWrap_ = wrap;
    return fit_;
}

float Label::fittedFontSize() {
    return Fit().size;
}

std::vector<TextRun>& Label::FittedRuns() {
    // Fit must run first, since it fills cut_, and only when the text is cut; otherwise cut_ may
    // hold an earlier text.
    const bool whole = Fit().keep == TextFit::kWhole;
    const std::vector<TextRun>& parsed = runs();
    if (whole) return runs_;
    // The cut runs outlive a frame and still carry the last tint, so they take fresh colours from
    // the parsed runs at the same index.
    for (std::size_t i = 0; i < cut_.size(); ++i) cut_[i].color = parsed[i].color;
    return cut_;
}

void Label::Draw(DrawContext& context) {
    if (text_.empty()) return;
    const TextFit& fit = Fit();
    std::vector<TextRun>& drawn = FittedRuns();
    for (TextRun& run : drawn) run.color = DrawColor(run.color, context);
    // The quad follows the world matrix but the font size does not, so it is scaled here: 24 at
    // scale 0.5 is drawn as 12.
    const float scale = transform().WorldMatrix().ScaleOf().y;
    context.renderer.DrawText(drawn, Style(fit.size * scale, context.pixelsPerUnit),
                              context.Quad(transform(), LocalBounds()));
}

}  // namespace engine
