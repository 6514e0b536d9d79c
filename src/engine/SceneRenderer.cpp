/*
 * Walks the scenes to draw them and answers which drawable lies under a point. Draw first walks
 * with a FrameSignature in the renderer's place, recording the drawn items and canvases, then
 * walks again with the real renderer if the frame must be shown. Within a walk, objects outside
 * canvases come first, then the canvases by sortingOrder, with opacity, input flags and clips
 * passed from parent to child. Raycast searches the recorded items from last to first, so what was
 * drawn on top wins, even if that frame was not shown.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/FrameSignature.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Screen.h"
#include "engine/TemplateProperties.h"

namespace engine {

ScreenQuad DrawContext::Quad(const Transform& transform, const Rect& local) const {
    Affine2 m = transform.WorldMatrix();
    Vector2 scale = m.ScaleOf();
    ScreenQuad q;
    q.center = ToScreen(m.Apply(local.center()));
    q.size = {local.width * scale.x * pixelsPerUnit, local.height * scale.y * pixelsPerUnit};
    // Negated because y points up in the world and down on the screen, which reverses the sense of
    // rotation.
    q.rotation = -m.RotationDegrees();
    return q;
}

Rect Drawable::LocalBounds() const {
    return transform().rect();
}

bool Drawable::HitTest(Vector2 world) const {
    // The point is moved into local space, so the bounds test need not deal with the object's
    // rotation or scale.
    return LocalBounds().Contains(transform().InverseTransformPoint(world));
}

void Canvas::Configure(const TemplateProperties& p) {
    sortingOrder = p.GetInt("sortingOrder", sortingOrder);
}

void Canvas::Awake() {
    transform().MakeRect();
}

void CanvasGroup::Configure(const TemplateProperties& p) {
    alpha = p.GetFloat("alpha", alpha);
    interactable = p.GetBool("interactable", interactable);
    blocksRaycasts = p.GetBool("blocksRaycasts", blocksRaycasts);
}

void SceneRenderer::UpdateCanvases() {
    Vector2 size = Screen::sizeUnits();
    Engine::Get().scenes().ForEachScene([&](Scene& scene) {
        for (auto& root : scene.roots()) {
            // Only canvases on root objects are fitted to the screen. A 1080 x 1920 window gives
            // them 720 x 1280 units.
            if (!root->GetComponent<Canvas>()) continue;
            Transform& t = root->transform();
            t.SetSizeDelta(size);
            t.SetAnchoredPosition({0, 0});
        }
    });
}

// One traversal of the object trees. Opacity and input flags are passed by value, so a group
// affects its own subtree and not its siblings; the clip stack is shared, so each push must be
// matched by a pop.
struct SceneRenderer::Walk {
    SceneRenderer& owner;
    DrawContext& context;
    bool record;

    void Visit(GameObject& object, bool insideCanvas, float alpha, bool interactable, bool blocks) {
        if (!object.activeInHierarchy() || object.pendingDestroy()) return;
        // An outermost canvas is set aside with its whole subtree and visited after the other
        // objects. One nested inside another canvas is drawn in place, and its sortingOrder has no
        // effect.
        if (!insideCanvas && object.GetComponent<Canvas>()) {
            if (record) owner.canvases_.push_back(object.GetComponent<Canvas>());
            return;
        }
        if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
            // Groups multiply: 0.5 inside 0.5 draws at 0.25. The two flags can only be switched
            // off on the way down, never back on.
            alpha *= group->alpha;
            interactable = interactable && group->interactable;
            blocks = blocks && group->blocksRaycasts;
        }
        std::vector<Rect>& clips = owner.clips_;
        bool masked = false;
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
            Vector2 corners[4];
            object.transform().GetWorldCorners(corners);
            Rect r{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
            if (!clips.empty()) {
                const Rect& outer = clips.back();
                float x0 = std::max(r.x, outer.x), y0 = std::max(r.y, outer.y);
                float x1 = std::min(r.x + r.width, outer.x + outer.width);
                float y1 = std::min(r.y + r.height, outer.y + outer.height);
                // A nested mask is cut to the one around it. If x spans 0 to 100 inside a mask
                // spanning 150 to 250, x0 is 150 and x1 is 100, and the clamp makes the width 0
                // instead of -50.
                r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            clips.push_back(r);
            // The world rectangle starts at its bottom edge but the screen one at its top, hence
            // the added height.
            Vector2 topLeft = context.ToScreen({r.x, r.y + r.height});
            context.renderer.PushClip(
                {topLeft.x, topLeft.y, r.width * context.pixelsPerUnit, r.height * context.pixelsPerUnit});
            masked = true;
        }
        // An object's own drawables come before its children, so children appear over their
        // parent.
        for (auto& component : object.components()) {
            auto* d = dynamic_cast<Drawable*>(component.get());
            if (!d || !d->enabled()) continue;
            context.alpha = alpha;
            d->Draw(context);
            if (record)
                owner.drawn_.push_back({d->life(), d, blocks, interactable, !clips.empty(),
                                        clips.empty() ? Rect{} : clips.back()});
        }
        for (int i = 0; i < object.childCount(); ++i)
            Visit(*object.GetChild(i), true, alpha, interactable, blocks);
        if (masked) {
            clips.pop_back();
            context.renderer.PopClip();
        }
    }
};

void SceneRenderer::DrawScenes(Renderer& renderer, bool record) {
    // The pass that does not record reuses the canvas list of the recording pass, so that pass
    // must run first.
    if (record) {
        drawn_.clear();
        canvases_.clear();
    }
    clips_.clear();
    DrawContext context{renderer, renderer.OutputSize(), Screen::pixelsPerUnit()};
    renderer.BeginFrame(clearColor);
    Walk walk{*this, context, record};
    Engine::Get().scenes().ForEachScene([&](Scene& scene) {
        for (auto& root : scene.roots()) walk.Visit(*root, false, 1, true, true);
    });
    if (record)
        std::stable_sort(canvases_.begin(), canvases_.end(),
                         [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (size_t i = 0; i < canvases_.size(); ++i) walk.Visit(canvases_[i]->gameObject(), true, 1, true, true);
    renderer.EndFrame();
}

bool SceneRenderer::Draw(Redraw redraw) {
    Renderer& renderer = Engine::Get().platform().renderer();
    FrameSignature signature(renderer);
    DrawScenes(signature, true);
    const bool changed = !drawnOnce_ || signature.value() != lastSignature_;
    // The first frame is shown whatever the mode. After that Hold shows nothing, and IfChanged
    // shows a frame only when its signature differs from the last one shown.
    if ((redraw == Redraw::Hold && drawnOnce_) || (redraw == Redraw::IfChanged && !changed)) return false;
    DrawScenes(renderer, false);
    drawnOnce_ = true;
    lastSignature_ = signature.value();
    return true;
}

const SceneRenderer::DrawnItem* SceneRenderer::Raycast(Vector2 world) const {
    for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) {
        // The drawable is a raw pointer that may have died since it was recorded, so its life must
        // be checked before it is touched.
        auto life = it->life.lock();
        if (!life || !life->alive) continue;
        if (!it->blocksRaycasts || !it->drawable->raycastTarget) continue;
        if (!it->drawable->isActiveAndEnabled() || it->drawable->gameObject().pendingDestroy()) continue;
        // The part of an item cut away by a mask cannot be hit.
        if (it->clipped && !it->clip.Contains(world)) continue;
        if (it->drawable->HitTest(world)) return &*it;
    }
    return nullptr;
}

}  // namespace engine
