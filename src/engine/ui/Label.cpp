#include "engine/ui/Label.h"

#include <cmath>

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

Vector2 Label::Measure(float size) {
    const float ppu = Screen::pixelsPerUnit();
    const float wrapWidth = wrap ? transform().rectSize().x * ppu : 0;
    const Vector2 pixels =
        Engine::Get().platform().renderer().MeasureText(runs(), Style(size, ppu), wrapWidth);
    return pixels / ppu;
}

float Label::preferredWidth() {
    return Measure(fontSize).x;
}
float Label::preferredHeight() {
    return Measure(fontSize).y;
}

float Label::fittedFontSize() {
    if (!bestFit) return fontSize;
    const Vector2 rect = transform().rectSize();
    const float scale = Screen::pixelsPerUnit();
    if (fitValid_ && rect == fitRect_ && scale == fitScale_ && fontSize == fitFontSize_ &&
        minFontSize == fitMin_)
        return fitted_;
    auto fits = [&](float size) {
        const Vector2 m = Measure(size);
        return m.x <= rect.x && m.y <= rect.y;
    };
    // Whole sizes, largest first; the measure grows with the size, so search by halves.
    int lo = int(std::ceil(minFontSize)), hi = int(std::floor(fontSize));
    float best = minFontSize;
    if (fits(fontSize)) {
        best = fontSize;
    } else {
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (fits(float(mid))) {
                best = float(mid);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    fitted_ = best;
    fitValid_ = true;
    fitRect_ = rect;
    fitScale_ = scale;
    fitFontSize_ = fontSize;
    fitMin_ = minFontSize;
    return fitted_;
}

void Label::Draw(DrawContext& context) {
    if (text_.empty()) return;
    const float size = fittedFontSize();
    const std::vector<TextRun>& parsed = runs();
    for (TextRun& run : runs_) run.color = DrawColor(run.color, context);
    const float scale = transform().WorldMatrix().ScaleOf().y;
    context.renderer.DrawText(parsed, Style(size * scale, context.pixelsPerUnit),
                              context.Quad(transform(), LocalBounds()));
}

}  // namespace engine
