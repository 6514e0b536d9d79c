#pragma once
#include "screens/UIDialog.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class UIAlert;
class UIMagicWandReward;

// Offers a free magic wand for watching a rewarded video, a limited number of times a day.
class UIFetchMagicWand : public UIDialog {
  public:
    engine::Button* btnClose = nullptr;
    engine::Button* btnWatch = nullptr;
    engine::Label* uiTimes = nullptr;
    engine::GameObject* uiEnabled = nullptr;         // the watch offer while fetches are left
    engine::GameObject* uiDisabled = nullptr;        // its look once none is left today
    UIAlert* uiAlert = nullptr;                      // says when no video is ready
    UIMagicWandReward* uiMagicWandReward = nullptr;  // shows the fetched wand

    void Awake() override;
    void BeforeShow() override;
    void UpdateView();
    void OnCloseClick();
    void OnWatchClick();

  private:
    void OnVideoFinished(int times);
};
