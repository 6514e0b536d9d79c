#pragma once
#include "engine/Graphics.h"

namespace engine {

// An invisible raycast target: takes the pointer over its rectangle and draws nothing.
class NonDrawingGraphic : public Drawable {
  public:
    void Configure(const TemplateProperties& properties) override;
    void Draw(DrawContext&) override {}
};

}  // namespace engine
