#pragma once

namespace engine {
class GameObject;
}  // namespace engine

// True when a dialog drawn above this object is open: an active sibling after it, or after one
// of its ancestors, that carries a UIDialog. Such a dialog takes the back key first.
bool CoveredByLaterDialog(const engine::GameObject& object);
