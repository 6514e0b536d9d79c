/*
 * Hides the content of list items outside the visible band. Configure reads the geometry and
 * object paths that Awake needs to work out how many items fit. RefreshVisible then runs a pass
 * spread over several frames, on request or on each scroll change.
 */
#include "screens/VerticalScrollControl.h"

void VerticalScrollControl::Configure(const engine::TemplateProperties& properties) {
    addVisibleListener = properties.GetBool("addVisibleListener", addVisibleListener);
    if (properties.Has("scrollRect")) mScrollRect.SetPath(properties.GetString("scrollRect"));
    if (properties.Has("viewPort")) viewPort.SetPath(properties.GetString("viewPort"));
    if (properties.Has("itemsParent")) itemsParent.SetPath(properties.GetString("itemsParent"));
    verticalItemHeight = properties.GetFloat("verticalItemHeight", verticalItemHeight);
    VerticalItemSpacing = properties.GetFloat("VerticalItemSpacing", VerticalItemSpacing);
}

void VerticalScrollControl::Awake() {
    if (engine::ScrollView* scroll = mScrollRect.Get(gameObject())) {
        scroll->horizontal = false;
        if (addVisibleListener) {
            // The listener belongs to the scroll view, which may outlive this object.
            const engine::WeakRef<VerticalScrollControl> self(this);
            scroll->onValueChanged.AddListener([self](engine::Vector2) {
                if (self) self->RefreshVisible();
            });
        }
    }
    const float step = verticalItemHeight + VerticalItemSpacing;
    engine::GameObject* view = viewPort.Get(gameObject());
    // The two extra items cover partly visible ones at the edges. A view 500 high with a step of
    // 100 gives 5 + 2 = 7.
    if (view && step > 0) canShowVerticalItemNum = int(view->transform().rectSize().y / step) + 2;
}

void VerticalScrollControl::RefreshVisible() {
    // A pass still under way is dropped, so two never run side by side.
    if (visibleRoutine_) StopCoroutine(visibleRoutine_);
    visibleRoutine_ = StartCoroutine(UpdateVisible());
}

engine::Routine VerticalScrollControl::UpdateVisible() {
    const float maxY = verticalItemHeight * 0.5f;
    // With height 90, spacing 10 and 7 items, the band runs from 45 down to -655.
    const float minY = maxY - (verticalItemHeight + VerticalItemSpacing) * float(canShowVerticalItemNum);
    for (int i = 0;; ++i) {
        if (i > 0 && i % kItemsPerFrame == 0) co_await engine::Wait::Frame();
        // Looked up again for each item, as the list can change between frames.
        engine::GameObject* items = itemsParent.Get(gameObject());
        if (!items || i >= items->childCount()) co_return;
        engine::GameObject* item = items->GetChild(i);
        const float y = item->transform().anchoredPosition().y + items->transform().anchoredPosition().y;
        if (item->childCount() > 0) item->GetChild(0)->SetActive(minY < y && y < maxY);
    }
}
