/*
 * Records the x scale of every descendant when the object wakes, corrected for the scale of its
 * canvas.
 */
#include "screens/ScaleParticles.h"

#include "engine/GameObject.h"

namespace {

void CollectSizes(const engine::GameObject& object, float factor, std::vector<float>& out) {
    for (int i = 0; i < object.childCount(); ++i) {
        const engine::GameObject& child = *object.GetChild(i);
        out.push_back(child.transform().localScale().x * factor);
        // Depth first, each child before its own children; the order is all that ties a size to
        // its object.
        CollectSizes(child, factor, out);
    }
}

}  // namespace

void ScaleParticles::Awake() {
    // The climb does not stop at the first canvas, so the outermost one wins.
    for (engine::GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* canvas = o->GetComponent<engine::Canvas>()) uiRoot = canvas;
    const float scale = uiRoot ? uiRoot->transform().lossyScale().x : 1.0f;
    const float factor = scale == kDesignScale || scale == 0 ? 1.0f : kDesignScale / scale;
    initialSizes.clear();
    CollectSizes(gameObject(), factor, initialSizes);
}
