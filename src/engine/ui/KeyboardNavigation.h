#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/WeakRef.h"
#include "engine/ui/FocusFrame.h"

namespace engine {

class Selectable;

// Keyboard access to the user interface, for every screen alike: a visible focus among the
// selectables a tap could reach now (active, interactable, and the object a press at their centre
// goes to, so nothing covers them), moved by Tab / Shift+Tab in reading order and by the arrow
// keys by position on the screen; Enter or Space presses the focused one as a tap would. Keys are
// ignored while the focused one's screen still moves (a tween or a clip playing on an object above
// it: the screen opens or closes). The owner decides when the keyboard is the interface's.
class KeyboardNavigation {
  public:
    enum class Result {
        none,         // no key of the interface's this frame
        taken,        // a key moved the focus or pressed
        pastEnd,      // Tab after the last one (only without wrap)
        beforeStart,  // Shift+Tab before the first one (only without wrap)
    };

    // Reads this frame's keys; with wrap, Tab runs round. A key with no focus shows the focus on
    // the first one (the last for Shift+Tab) and presses nothing.
    Result HandleKeys(bool wrap);
    // Focuses the first in reading order (the last); false when none can be reached.
    bool FocusFirst(bool last = false);
    void Clear();
    Selectable* focused() const;
    // Keeps the ring on the focused one, or drops the focus once a tap cannot reach it.
    void Refresh();

    // The selectables a tap could reach now, in reading order: rows top to bottom, each left to right.
    static std::vector<Selectable*> Reachable();
    static bool CanReach(Selectable& selectable);
    // Whether the user interface takes a tap at the world point (a screen lies over what is there).
    static bool InterfaceAt(Vector2 world);
    // No tween or clip moves an object above it.
    static bool Settled(const Selectable& selectable);
    static Rect WorldRect(const Selectable& selectable);

  private:
    void Focus(Selectable* selectable);
    Result Step(bool back, bool wrap);
    void MoveToward(Vector2 direction);

    WeakRef<Selectable> focused_;
    FocusFrame ring_;
};

}  // namespace engine
