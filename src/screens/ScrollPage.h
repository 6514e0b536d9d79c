#pragma once
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiProperties.h"

// Pages a horizontal scroll view on the same object: one page per active child of its content,
// snapping to the nearest page after a drag. Template properties: "smooting", "delay", "toggles"
// (paths of the page markers).
class ScrollPage : public engine::Behaviour {
  public:
    ScrollPage() { receivesPointer_ = true; }

    engine::ScrollView* rect = nullptr;
    // Normalized horizontal positions of the pages.
    std::vector<float> pages;
    float smooting = 8;
    float targethorizontal = 0;
    bool isDrag = false;
    float startime = 0;
    float delay = 0.1f;
    std::vector<engine::TemplateLink<engine::GameObject>> ui_Toggle;
    std::function<void()> mLastPageCallback;
    std::function<void()> mNextPageCallback;

    void Configure(const engine::TemplateProperties& properties) override;
    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // Whether a release diff away from the current page turns the page.
    bool CanMove(float diff) const;
    void SetCurrentPage(int index);
    // Targets the next page; false on the last one.
    bool NextPage();
    void GoBackToZero();
    void UpdateTogglesState();

  private:
    void UpdatePages();
    // Snaps the target to the page the position was released near.
    void Snap();
    // The index of the page the target is on, 0 when it is on none.
    int CurrentPage() const;
};
