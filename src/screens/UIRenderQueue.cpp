/*
 * Start and Update both run Apply, so with runOnlyOnce set the component is already disabled in
 * Start.
 */
#include "screens/UIRenderQueue.h"

#include "engine/TemplateProperties.h"

void UIRenderQueue::Configure(const engine::TemplateProperties& properties) {
    renderQueue = properties.GetInt("renderQueue", renderQueue);
    runOnlyOnce = properties.GetBool("runOnlyOnce", runOnlyOnce);
}

void UIRenderQueue::Apply() {
    if (runOnlyOnce) SetEnabled(false);
}
