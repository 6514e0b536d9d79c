/*
 * Configures the graphic from the drawable properties alone; it adds none.
 */
#include "engine/ui/NonDrawingGraphic.h"

#include "engine/ui/UiProperties.h"

namespace engine {

void NonDrawingGraphic::Configure(const TemplateProperties& properties) {
    ConfigureDrawable(*this, properties);
}

}  // namespace engine
