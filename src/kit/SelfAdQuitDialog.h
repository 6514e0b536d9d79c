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

// The quit dialog with a promoted game's picture ("UIAdQuit"): exit sends the application to the
// background, close and more keep playing, a tap on the picture opens the game's store address.
// It destroys itself once closed. Children: "Panel/Frame" (uiChild) with "Panel/Frame/Picture",
// "Panel/Close", "Panel/More", "Panel/Exit".
class SelfAdQuitDialog : public UIDialog {
  public:
    engine::RawImage* uiAdImage = nullptr;
    engine::Button* uiCloseBtn = nullptr;
    engine::Button* uiMoreBtn = nullptr;
    engine::Button* uiExitBtn = nullptr;
    engine::GameObject* uiChild = nullptr;
    std::vector<std::string> appTagName;
    std::optional<SelfAdUnit> adUnit;

    void Awake() override;
    void LateUpdate() override;
    void AfterClose() override;

    void SetAd(const SelfAdUnit& unit);
    // Opens the dialog; the picture appears once loaded.
    void ShowQuitDialog();
    void OnExitBtn();
    void onCancelBtn() { Close(); }
    void OnAdClick();

  private:
    engine::Routine LoadPicture();
};

}  // namespace VantorSDK
