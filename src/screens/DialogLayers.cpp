/*
 * Climbs from the object to the root, looking at each level for an active dialog among the later
 * siblings.
 */
#include "screens/DialogLayers.h"

#include "engine/GameObject.h"
#include "screens/UIDialog.h"

bool CoveredByLaterDialog(const engine::GameObject& object) {
    for (const engine::GameObject* child = &object; child->parent(); child = child->parent()) {
        engine::GameObject& parent = *child->parent();
        bool later = false;
        for (int i = 0; i < parent.childCount(); ++i) {
            engine::GameObject* sibling = parent.GetChild(i);
            if (later && sibling->activeSelf() && sibling->GetComponent<UIDialog>()) return true;
            // Set after the test, so the child itself never counts as covering.
            later = later || sibling == child;
        }
    }
    return false;
}
