/*
 * Draws a frame of twelve bars, three bands of four sides, around a world rectangle. The first
 * Show calls Build, and later ones move, resize and recolour the same bars. The objects are held
 * weakly, so if the root has been destroyed, the next Show builds another.
 */
#include "engine/ui/FocusFrame.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
constexpr float kGap = 3;                            // between the rectangle and the frame
constexpr std::array<float, 3> kThickness{3, 6, 3};  // per band, from the inside out
}  // namespace

FocusFrame::~FocusFrame() {
    // At the engine's end the scene takes the frame's object with it.
    if (GameObject* root = root_.get(); root && Engine::TryGet()) GameObject::Destroy(root);
}

void FocusFrame::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("KeyboardFocus", &parent);
    root_ = root;
    for (size_t i = 0; i < bars_.size(); ++i) {
        GameObject* bar = GameObject::Create("Bar" + std::to_string(i), root);
        bar->transform().MakeRect();
        Image* image = bar->AddComponent<Image>();
        image->raycastTarget = false;
        bars_[i] = image;
    }
}

void FocusFrame::Show(GameObject& parent, const Rect& world, Color ring) {
    if (!root_) Build(parent);
    GameObject* made = root_.get();
    if (!made) return;
    GameObject& root = *made;
    if (root.parent() != &parent) root.SetParent(&parent);
    root.SetAsLastSibling();
    root.SetActive(true);
    root.transform().SetPosition({world.center().x, world.center().y, 0});
    const Vector3 scale = parent.transform().lossyScale();
    // Bar sizes and offsets are local, so they are divided by the parent's scale: at scale 2 the
    // 6-unit ring gets a local thickness of 3. A zero scale uses 1 to avoid dividing by zero.
    const float sx = scale.x != 0 ? 1 / scale.x : 1, sy = scale.y != 0 ? 1 / scale.y : 1;
    ring_ = ring;
    framed_ = world;
    float inset = kGap;
    // The bands lie 3 to 6, 6 to 12 and 12 to 15 units outside the rectangle.
    for (int band = 0; band < kBands; ++band) {
        const float t = kThickness[size_t(band)];
        const float halfW = world.width / 2 + inset + t / 2, halfH = world.height / 2 + inset + t / 2;
        // Top and bottom bars include the corners and side bars fit between them. For a 100 by 50
        // rectangle the inner band has longW = 112 and longH = 56.
        const float longW = world.width + 2 * (inset + t), longH = world.height + 2 * inset;
        // Top, bottom, left, right.
        const std::array<Rect, 4> placed{Rect{0, halfH, longW, t}, Rect{0, -halfH, longW, t},
                                         Rect{-halfW, 0, t, longH}, Rect{halfW, 0, t, longH}};
        for (size_t side = 0; side < placed.size(); ++side) {
            // The index order, band times 4 plus side, must match the order in placed.
            Image* bar = bars_[size_t(band) * 4 + side].get();
            if (!bar) continue;
            bar->color = band == 1 ? ring : kOutline;
            Transform& at = bar->transform();
            at.SetSizeDelta({placed[side].width * sx, placed[side].height * sy});
            at.SetLocalPosition({placed[side].x * sx, placed[side].y * sy, 0});
        }
        inset += t;
    }
}

void FocusFrame::Hide() {
    if (GameObject* root = root_.get()) root->SetActive(false);
}

bool FocusFrame::shown() const {
    // Tests only the frame's own active flag, not that of its parents.
    const GameObject* root = root_.get();
    return root && root->activeSelf();
}

}  // namespace engine
