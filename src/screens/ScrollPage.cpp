/*
 * Keeps a target position, targethorizontal, and moves the scroll view towards it a little on each
 * frame. UpdatePages derives the page positions from the number of active children, and the
 * current page is not stored but found by looking the target up in that list. Dragging suspends
 * the pull; releasing calls Snap, which picks the new target and reports a page turn through the
 * callbacks.
 */
#include "screens/ScrollPage.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

void ScrollPage::Configure(const engine::TemplateProperties& properties) {
    smooting = properties.GetFloat("smooting", smooting);
    delay = properties.GetFloat("delay", delay);
    // Without an array of paths there are no markers, and an entry that is not a string is
    // skipped, which moves the later markers down one index.
    const auto& toggles = properties.Raw("toggles");
    if (!toggles.is_array()) return;
    for (const auto& path : toggles) {
        if (!path.is_string()) continue;
        ui_Toggle.emplace_back().SetPath(path.get<std::string>());
    }
}

void ScrollPage::Start() {
    rect = GetComponent<engine::ScrollView>();
    if (rect) rect->SetHorizontalNormalizedPosition(0);
    targethorizontal = 0;
    startime = float(engine::Time::time());
}

void ScrollPage::Update() {
    // Nothing moves or gets counted until delay seconds after Start.
    if (!rect || engine::Time::time() - startime < delay) return;
    UpdatePages();
    float position = rect->horizontalNormalizedPosition();
    if (!isDrag) {
        // The share of the remaining distance covered in this frame: 1/60 s at 8 gives about 0.13.
        // The limit of 1 makes a long frame land on the target instead of passing it, as 0.25 s
        // would give 2.
        const float t = std::clamp(engine::Time::deltaTime() * smooting, 0.0f, 1.0f);
        position += (targethorizontal - position) * t;
    }
    rect->SetHorizontalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

void ScrollPage::OnBeginDrag(engine::PointerEventData&) {
    isDrag = true;
}

void ScrollPage::OnEndDrag(engine::PointerEventData&) {
    isDrag = false;
    Snap();
}

void ScrollPage::Snap() {
    if (!rect || pages.empty()) return;
    const int current = CurrentPage();
    const float diff = rect->horizontalNormalizedPosition() - pages[size_t(current)];
    int page = current;
    // Turns at most one page from the current target, however far the drag went, and stays within
    // the first and last page.
    if (CanMove(diff)) page = std::clamp(current + (diff > 0 ? 1 : -1), 0, int(pages.size()) - 1);
    targethorizontal = pages[size_t(page)];
    if (page > current && mNextPageCallback) mNextPageCallback();
    if (page < current && mLastPageCallback) mLastPageCallback();
}

bool ScrollPage::CanMove(float diff) const {
    if (pages.size() < 2) return false;
    // The threshold is one hundredth of the page spacing: with three pages, 0.5 apart, a drag of
    // 0.005 is enough.
    return std::abs(diff) >= 0.01f * (pages[1] - pages[0]);
}

int ScrollPage::CurrentPage() const {
    // Exact comparison works because the target is copied from this list. After a recount it may
    // match nothing: 0.5 is on no page once there are four, so the result is 0.
    auto it = std::find(pages.begin(), pages.end(), targethorizontal);
    return it == pages.end() ? 0 : int(it - pages.begin());
}

void ScrollPage::UpdatePages() {
    engine::Transform* content = rect ? rect->content() : nullptr;
    if (!content) return;
    engine::GameObject& parent = content->gameObject();
    int count = 0;
    for (int i = 0; i < parent.childCount(); ++i)
        if (parent.GetChild(i)->activeSelf()) ++count;
    if (size_t(count) == pages.size()) return;
    pages.clear();
    // Spreads the pages evenly from 0 to 1, so three give 0, 0.5 and 1. A single page is set to 0
    // directly, which avoids dividing by zero.
    for (int i = 0; i < count; ++i) pages.push_back(count == 1 ? 0 : float(i) / float(count - 1));
    Snap();
}

void ScrollPage::SetCurrentPage(int index) {
    UpdatePages();
    if (pages.empty()) return;
    // An index outside the list is moved to the nearest page. Only the target changes; Update does
    // the scrolling.
    targethorizontal = pages[size_t(std::clamp(index, 0, int(pages.size()) - 1))];
}

bool ScrollPage::NextPage() {
    UpdatePages();
    const int current = CurrentPage();
    if (current + 1 >= int(pages.size())) return false;
    targethorizontal = pages[size_t(current + 1)];
    return true;
}

void ScrollPage::GoBackToZero() {
    if (rect) rect->SetHorizontalNormalizedPosition(0);
    targethorizontal = 0;
}

void ScrollPage::UpdateTogglesState() {
    const int current = CurrentPage();
    for (size_t i = 0; i < ui_Toggle.size(); ++i)
        if (engine::GameObject* marker = ui_Toggle[i].Get(gameObject())) marker->SetActive(int(i) == current);
}
