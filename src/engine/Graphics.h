#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class Transform;

// What a drawable needs while drawing: the renderer, the world-to-pixel mapping and the
// opacity inherited from canvas groups.
struct DrawContext {
    Renderer& renderer;
    Vector2Int screen;
    float pixelsPerUnit = 1;
    float alpha = 1;

    Vector2 ToScreen(Vector2 world) const {
        return {float(screen.x) / 2 + world.x * pixelsPerUnit, float(screen.y) / 2 - world.y * pixelsPerUnit};
    }
    // The screen quad of a rectangle given in the transform's local space.
    ScreenQuad Quad(const Transform& transform, const Rect& local) const;
};

// A component that draws itself. Drawables are drawn in scene order (parents before children,
// siblings in order): first the world, then every canvas by sorting order.
class Drawable : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    virtual void Draw(DrawContext& context) = 0;
    // The local rectangle it covers; the default is its transform's rectangle.
    virtual Rect LocalBounds() const;
    virtual bool HitTest(Vector2 world) const;
};

// Root of a user-interface tree; its rectangle covers the screen.
class Canvas : public Behaviour {
  public:
    int sortingOrder = 0;
    void Configure(const TemplateProperties& properties) override;
    void Awake() override;
};

// Fades a subtree and controls whether it takes pointer events.
class CanvasGroup : public Behaviour {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    void Configure(const TemplateProperties& properties) override;
};

// Clips its subtree to its rectangle.
class RectMask : public Behaviour {};

// Draws the scenes and keeps the list of what was drawn, topmost last, for hit tests. A frame is
// drawn only when it would differ from the last one drawn (see FrameSignature): the scenes are
// walked every frame, the renderer is called only for a frame that changed.
class SceneRenderer {
  public:
    struct DrawnItem {
        std::weak_ptr<Life> life;
        Drawable* drawable = nullptr;
        bool blocksRaycasts = true;
        bool interactable = true;
        bool clipped = false;
        Rect clip;  // world rectangle when clipped
    };
    enum class Redraw {
        IfChanged,  // draws when the frame differs from the last one drawn
        Always,     // draws (the window lost or uncovered its contents)
        Hold,       // keeps the last frame drawn on the screen; draws when there is none
    };

    Color clearColor{0.05f, 0.2f, 0.1f, 1};

    // Gives every canvas the screen's size; the engine calls it at the start of a frame.
    void UpdateCanvases();
    // Renews the list of what is drawn and draws as asked; true when the renderer drew.
    bool Draw(Redraw redraw);
    const std::vector<DrawnItem>& drawn() const { return drawn_; }
    // The topmost drawn raycast target under the world point, or nullptr.
    const DrawnItem* Raycast(Vector2 world) const;

  private:
    struct Walk;
    // Walks every scene into the renderer; record renews the drawn list and the canvas order.
    void DrawScenes(Renderer& renderer, bool record);

    std::vector<DrawnItem> drawn_;
    std::vector<Canvas*> canvases_;
    std::vector<Rect> clips_;
    bool drawnOnce_ = false;
    std::uint64_t lastSignature_ = 0;
};

}  // namespace engine
