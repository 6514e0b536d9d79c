#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiProperties.h"

// Culls a vertical list: each item's first child is shown only while the item lies in the band
// the view can show. Template properties: "addVisibleListener", "scrollRect", "viewPort",
// "itemsParent" (object paths), "verticalItemHeight", "VerticalItemSpacing".
class VerticalScrollControl : public engine::Behaviour {
  public:
    static constexpr int kItemsPerFrame = 2;

    bool addVisibleListener = false;
    engine::TemplateLink<engine::ScrollView> mScrollRect;
    engine::TemplateLink<engine::GameObject> viewPort;
    int canShowVerticalItemNum = 0;
    engine::TemplateLink<engine::GameObject> itemsParent;
    float verticalItemHeight = 0;
    float VerticalItemSpacing = 0;

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;
    // (Re)starts the visibility pass over the items.
    void RefreshVisible();

  private:
    engine::Routine UpdateVisible();
    engine::RoutineId visibleRoutine_ = 0;
};
