#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "kit/SelfAdData.h"
#include "kit/UIDialog.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

namespace VantorSDK {

// The full-screen self-promotion window ("UIAdsWindow"): one picture of a promoted game with a
// tag and a close button. A tap on the picture opens the game's store address. While open it
// covers the table, so no tap reaches a card. Once closed it posts "SELFAD_CLOSED" and destroys
// itself. Children: "Frame/Picture" (raw image, button), "Frame/Picture/Tag", "Close".
class SelfAdInterstitial : public UIDialog {
  public:
    static constexpr const char* EVENT_ICON_CLICK = "selfAdIconClick";

    engine::RawImage* uiAdImage = nullptr;
    engine::RawImage* uiAdTag = nullptr;
    engine::Button* uiCloseBtn = nullptr;
    std::vector<std::string> appTagName;
    std::optional<SelfAdUnit> adUnit;

    // Whether a self-promotion window is open in this run.
    static bool IsAnyShowing();

    void Awake() override;
    void LateUpdate() override;
    void AfterClose() override;

    void SetAd(const SelfAdUnit& unit);
    // Opens the window and loads the unit's picture into it.
    void ShowAdInterstitial();
    void OnAdClick();

  private:
    engine::Routine LoadPicture();

    engine::RoutineId loading_ = 0;
};

// The interstitial under the name the ad sources use.
class AdOwn : public SelfAdInterstitial {};

}  // namespace VantorSDK
