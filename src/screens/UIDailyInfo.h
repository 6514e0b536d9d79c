#pragma once
#include <vector>

#include "screens/UIDialog.h"

namespace engine {
class Button;
}

// The daily challenge explained in pages, turned with previous and next (both wrap around);
// continue turns to the next page and, after the last, closes and starts again at the first.
// The page survives closing otherwise. Template: the pages are the children of "Panel/Pages".
class UIDailyInfo : public UIDialog {
  public:
    std::vector<engine::GameObject*> uiPageList;
    engine::Button* uiPagePrevBtn = nullptr;
    engine::Button* uiPageNextBtn = nullptr;
    engine::Button* uiConfirmBtn = nullptr;
    engine::Button* uiContinueBtn = nullptr;
    int pageIndex = 0;

    void Awake() override;

    void OnPrevPage();
    void OnNextPage();
    void OnContinue();
    void ShowPage();
};
