/*
 * Turns this frame's key presses into moves of a focus among the selectables and into clicks on
 * the focused one. HandleKeys picks one action per call: Step walks the list built by Reachable,
 * MoveToward scores the same list by position, and a press goes through the EventSystem. Between
 * calls only the focus reference and the ring are kept, so the list is rebuilt from the live scene
 * for each move. Focus stores the new target and lets Refresh check it and place the ring.
 */
#include "engine/ui/KeyboardNavigation.h"

#include <algorithm>
#include <cmath>

#include "engine/ClipPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

constexpr float kRowTolerance = 16;  // world units: centres this close in height share a row

// The topmost object with a canvas above the selectable: the ring is drawn last in it.
GameObject* CanvasRoot(const Selectable& selectable) {
    GameObject* root = nullptr;
    for (GameObject* o = &selectable.gameObject(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) root = o;
    return root;
}

bool Pressed(Key key, bool shift = false) {
    return Input::GetKeyDown(key, {.ctrl = false, .shift = shift});
}

}  // namespace

Rect KeyboardNavigation::WorldRect(const Selectable& selectable) {
    // The box around all four corners, so a rotated or mirrored rectangle still gives a width and
    // height that are not negative.
    Vector2 corners[4];
    selectable.transform().GetWorldCorners(corners);
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool KeyboardNavigation::CanReach(Selectable& selectable) {
    if (!selectable.isActiveAndEnabled() || !selectable.IsInteractable()) return false;
    return EventSystem::current().PressTargetAt(WorldRect(selectable).center()) == &selectable.gameObject();
}

std::vector<Selectable*> KeyboardNavigation::Reachable() {
    std::vector<Selectable*> found;
    for (Selectable* s : Engine::Get().FindObjectsOfType<Selectable>())
        if (CanReach(*s)) found.push_back(s);
    std::vector<std::pair<Vector2, Selectable*>> placed;
    for (Selectable* s : found) placed.emplace_back(WorldRect(*s).center(), s);
    // World y grows upward, so the larger y comes first.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first.y > b.first.y; });
    // Rows: a run of centres within the tolerance of the row's first, then left to right.
    for (size_t begin = 0; begin < placed.size();) {
        // A row is measured from its first centre, not from neighbour to neighbour: heights 100,
        // 90 and 80 give a row of 100 and 90, because 100 - 80 = 20 exceeds the tolerance, and 80
        // starts the next row.
        size_t end = begin + 1;
        while (end < placed.size() && placed[begin].first.y - placed[end].first.y <= kRowTolerance) ++end;
        std::stable_sort(placed.begin() + long(begin), placed.begin() + long(end),
                         [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
        begin = end;
    }
    found.clear();
    for (const auto& [at, s] : placed) found.push_back(s);
    return found;
}

bool KeyboardNavigation::InterfaceAt(Vector2 world) {
    const SceneRenderer::DrawnItem* item = Engine::Get().sceneRenderer().Raycast(world);
    return item && item->drawable->gameObject().GetComponentInParent<Canvas>();
}

bool KeyboardNavigation::Settled(const Selectable& selectable) {
    // The walk starts at the parent, so a tween or clip on the selectable's own object does not
    // hold the keys back.
    for (const GameObject* o = selectable.gameObject().parent(); o; o = o->parent()) {
        if (TweenManager::IsTweening(*o)) return false;
        for (const ClipPlayer* clips : o->GetComponents<ClipPlayer>())
            if (clips->isActiveAndEnabled() && clips->isPlaying()) return false;
    }
    return true;
}

Selectable* KeyboardNavigation::focused() const {
    return focused_.get();
}

void KeyboardNavigation::Focus(Selectable* selectable) {
    focused_ = selectable;
    Refresh();
}

void KeyboardNavigation::Clear() {
    focused_.reset();
    ring_.Hide();
}

bool KeyboardNavigation::FocusFirst(bool last) {
    const std::vector<Selectable*> reachable = Reachable();
    if (reachable.empty()) return false;
    Focus(last ? reachable.back() : reachable.front());
    return true;
}

void KeyboardNavigation::Refresh() {
    Selectable* focused = focused_.get();
    if (focused && !CanReach(*focused)) {
        Clear();
        return;
    }
    // The ring is also hidden for a focused selectable with no canvas on it or above it, but that
    // one keeps the focus.
    GameObject* root = focused ? CanvasRoot(*focused) : nullptr;
    if (!root) {
        ring_.Hide();
        return;
    }
    ring_.Show(*root, WorldRect(*focused), FocusFrame::kFocusRing);
}

KeyboardNavigation::Result KeyboardNavigation::Step(bool back, bool wrap) {
    const std::vector<Selectable*> reachable = Reachable();
    if (reachable.empty()) return back ? Result::beforeStart : Result::pastEnd;
    const auto at = std::find(reachable.begin(), reachable.end(), focused_.get());
    // Covers both no focus and a focus that has dropped out of the list: Tab then enters at the
    // near end instead of moving on.
    if (at == reachable.end()) {
        Focus(back ? reachable.back() : reachable.front());
        return Result::taken;
    }
    long index = long(at - reachable.begin()) + (back ? -1 : 1);
    const long count = long(reachable.size());
    if (index < 0 || index >= count) {
        // The focus stays where it is, so the caller can carry on elsewhere from the returned end.
        if (!wrap) return back ? Result::beforeStart : Result::pastEnd;
        // In C++ the remainder keeps the sign of the left operand, hence the added count: among 5,
        // index -1 becomes 4 and index 5 becomes 0.
        index = (index + count) % count;
    }
    Focus(reachable[size_t(index)]);
    return Result::taken;
}

void KeyboardNavigation::MoveToward(Vector2 direction) {
    Selectable* from = focused_.get();
    if (!from) {
        FocusFirst();
        return;
    }
    const Vector2 origin = WorldRect(*from).center();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : Reachable()) {
        if (s == from) continue;
        const Vector2 d = WorldRect(*s).center() - origin;
        // The direction is a unit vector along one axis, so this is the distance ahead and across
        // is the distance to the side.
        const float along = d.x * direction.x + d.y * direction.y;
        // Leaves out what lies behind or level with the focused one; if nothing remains, the focus
        // does not move.
        if (along <= 1) continue;
        // With the score below, a centre 100 ahead and 10 aside gets 120 and beats one 50 ahead
        // and 60 aside, which gets 170.
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // Straight ahead wins over nearer but far to the side.
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    if (best) Focus(best);
}

KeyboardNavigation::Result KeyboardNavigation::HandleKeys(bool wrap) {
    const bool tab = Pressed(Key::Tab), backTab = Pressed(Key::Tab, true);
    const bool press = Pressed(Key::Return) || Pressed(Key::Space);
    Vector2 direction;
    // Later tests overwrite earlier ones, so two arrows in one frame give a single direction and
    // no diagonal.
    if (Pressed(Key::Left)) direction = {-1, 0};
    if (Pressed(Key::Right)) direction = {1, 0};
    if (Pressed(Key::Up)) direction = {0, 1};
    if (Pressed(Key::Down)) direction = {0, -1};
    const bool arrow = direction.x != 0 || direction.y != 0;
    if (!tab && !backTab && !press && !arrow) return Result::none;
    Selectable* focused = focused_.get();
    if (focused && !Settled(*focused)) return Result::taken;  // its screen is still opening or closing
    if (tab || backTab) return Step(backTab, wrap);
    if (!focused) {
        FocusFirst();
        return Result::taken;
    }
    if (arrow) {
        MoveToward(direction);
        return Result::taken;
    }
    EventSystem::current().Click(focused->gameObject());
    // The click may have closed or covered the screen, so the focus is read and tested again
    // rather than used through the old pointer.
    Refresh();
    return Result::taken;
}

}  // namespace engine
