#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/Renderer.h"
#include "engine/ui/TextFit.h"

namespace engine {

// Draws text inside its rectangle, with colour markup (see ParseMarkup). Sizes are in world
// units. The markup is parsed when the text changes, not per frame. Labels are not raycast
// targets unless set so: a press on a label goes to what lies under it.
class Label : public Drawable {
  public:
    Label() { raycastTarget = false; }

    float fontSize = 30;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Wraps at the rectangle's width. Text that does not fit is cut short with an ellipsis (see
    // FitText).
    bool wrap = false;
    float lineSpacing = 1;
    bool richText = true;
    // Shrinks the text until it fits the rectangle, down to minFontSize but not below
    // kLeastFitScale of fontSize.
    bool bestFit = false;
    float minFontSize = 10;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // The parsed runs, each in its markup colour or the label's colour.
    const std::vector<TextRun>& runs();

    // Size of the whole text at fontSize; the height wraps at the rectangle's width when wrap is on.
    float preferredWidth();
    float preferredHeight();
    // The size drawn: fontSize, or with bestFit the largest size that fits.
    float fittedFontSize();

    static constexpr float kLeastFitScale = 0.8f;

    void Configure(const TemplateProperties& properties) override;
    void Draw(DrawContext& context) override;

  private:
    void Parse();
    TextStyle Style(float size, float pixelsPerUnit) const;
    Vector2 Measure(const std::vector<TextRun>& text, float size);  // world units
    const TextFit& Fit();
    // The runs to draw: runs(), or when the fit cuts the text, its beginning and an ellipsis.
    std::vector<TextRun>& FittedRuns();

    std::string text_;
    bool parsed_ = false;
    std::vector<TextRun> runs_;
    std::vector<std::optional<Color>> runColors_;
    std::vector<TextRun> cut_;
    // The fit and what it was found for.
    TextFit fit_;
    bool fitValid_ = false;
    Vector2 fitRect_;
    float fitScale_ = 0, fitFontSize_ = 0, fitMin_ = 0;
    bool fitBest_ = false, fitWrap_ = false;
};

}  // namespace engine
