/*
 * Collects a weak reference to each cover as it awakes; Any first drops the references whose cover
 * is gone, then looks for one that is active and not awaiting destruction.
 */
#include "kit/KitCover.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace VantorSDK {

void KitCover::Awake() {
    marks_.emplace_back(this);
}

bool KitCover::Any() {
    std::erase_if(marks_, [](const engine::WeakRef<KitCover>& mark) { return !mark; });
    return std::any_of(marks_.begin(), marks_.end(), [](const engine::WeakRef<KitCover>& mark) {
        const KitCover* cover = mark.get();
        return cover && cover->gameObject().activeInHierarchy() && !cover->gameObject().pendingDestroy();
    });
}

}  // namespace VantorSDK
