#pragma once
#include <vector>

#include "engine/Routine.h"
#include "engine/ui/Toggle.h"
#include "kit/UIDialog.h"

namespace VantorSDK {

// The kit's five-star rating dialog: a star rates the game through RateController 0.05 s after
// it was tapped (more than three stars also open the store page) and closes the dialog; any
// close counts as rated. It binds its stars only when the layout has exactly five.
class UITipRate : public UIDialog {
  public:
    static constexpr size_t kStarCount = 5;
    static constexpr double kMarkDelaySeconds = 0.05;

    std::vector<engine::Toggle*> mStars;  // first star first, the toggles under "Panel/Stars"
    bool init = false;

    void Awake() override;
    void Init();
    // Binds again from scratch.
    void Star();
    void BeforeShow() override;
    void BeforeClose() override;

    void StarOne(bool ison);
    void StarTow(bool ison);
    void StarThree(bool ison);
    void StarFour(bool ison);
    void StarFive(bool ison);
    void StarMark(int num);
    void OnCloseClick();

  private:
    // The dialog comes from an inactive template, so its first showing precedes Awake.
    void CollectStars();
    engine::Routine DoStarMark(int num);
    bool starsCollected_ = false;
    bool marking_ = false;  // a star was chosen in this showing
};

// The same dialog under a second template.
class UIRate : public UITipRate {};

// A further dialog type of the kit with nothing of its own.
class UIGdpr : public UIDialog {};

}  // namespace VantorSDK
