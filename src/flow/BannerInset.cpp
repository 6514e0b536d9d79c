/*
 * Shifts or shortens the root's rectangular children to leave room for the banner. LateUpdate
 * reads the banner's height each frame, and Apply works from each child's stored original place,
 * so repeated calls do not add up.
 */
#include "flow/BannerInset.h"

#include <iterator>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "kit/AdSdk.h"
#include "kit/Config.h"

void BannerInset::LateUpdate() {
    const VantorSDK::AdSdk* ads = VantorSDK::AdSdk::Instance();
    const float pixels = ads ? ads->BannerHeightInPixels() : 0;
    Apply(pixels / engine::Screen::pixelsPerUnit(), VantorSDK::Config::BANNER_POSITION == 1);
}

void BannerInset::Apply(float inset, bool top) {
    engine::GameObject& root = gameObject();
    const bool changed = inset != inset_ || top != top_;
    // Entries of destroyed children go first: a new child at the same address would otherwise
    // inherit the old one's place.
    for (auto it = bases_.begin(); it != bases_.end();)
        it = it->second.object ? std::next(it) : bases_.erase(it);
    for (int i = 0; i < root.childCount(); ++i) {
        engine::GameObject* child = root.GetChild(i);
        engine::Transform& t = child->transform();
        if (!t.isRect()) continue;
        auto [found, fresh] = bases_.try_emplace(child, Base{child, t.anchoredPosition(), t.sizeDelta()});
        if (!fresh && !changed) continue;
        const Base& base = found->second;
        const engine::RectLayout& layout = t.layout();
        const float edge = top ? 1.0f : 0.0f;
        const float away = top ? -inset : inset;  // towards the middle of the screen
        engine::Vector2 anchored = base.anchored;
        engine::Vector2 size = base.size;
        if (layout.anchorMin.y == edge && layout.anchorMax.y == edge) {
            anchored.y += away;
        } else if (layout.anchorMin.y == 0 && layout.anchorMax.y == 1) {
            // The edge by the banner moves by the inset, the other edge stays.
            size.y -= inset;
            // Resizing works around the pivot, so the position must make up for it. With pivot 0.5
            // and a bottom inset of 100, the height loses 100 and the position gains 50: the
            // bottom rises 100, the top stays.
            anchored.y += top ? -inset * layout.pivot.y : inset * (1 - layout.pivot.y);
        }
        t.SetAnchoredPosition(anchored);
        t.SetSizeDelta(size);
    }
    inset_ = inset;
    top_ = top;
}
