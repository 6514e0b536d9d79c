#pragma once
#include <array>

#include "engine/Math.h"
#include "engine/WeakRef.h"

namespace engine {

class GameObject;
class Image;

// The keyboard's focus mark: a bright ring between two dark outlines around a world rectangle, so
// that it reads over white cards, dark panels and every backdrop. It is drawn as plain bars above
// what it frames (last among the parent's children) and never catches the pointer.
class FocusFrame {
  public:
    static constexpr Color kFocusRing{1.0f, 0.84f, 0.12f, 1};  // yellow: the focus
    static constexpr Color kPickedRing{0.2f, 0.8f, 1.0f, 1};   // light blue: cards picked up
    static constexpr Color kOutline{0.06f, 0.06f, 0.08f, 1};

    FocusFrame() = default;
    ~FocusFrame();
    FocusFrame(const FocusFrame&) = delete;
    FocusFrame& operator=(const FocusFrame&) = delete;

    // Frames the world rectangle under parent, with the ring in that colour.
    void Show(GameObject& parent, const Rect& world, Color ring);
    void Hide();
    bool shown() const;
    Color ringColor() const { return ring_; }
    // The rectangle framed, inside the bars.
    const Rect& framed() const { return framed_; }

  private:
    static constexpr int kBands = 3;  // outline, ring, outline, from the inside out
    void Build(GameObject& parent);

    WeakRef<GameObject> root_;
    std::array<WeakRef<Image>, kBands * 4> bars_;
    Color ring_ = kFocusRing;
    Rect framed_;
};

}  // namespace engine
