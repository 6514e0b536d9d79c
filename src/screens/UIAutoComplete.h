#pragma once
#include <functional>

#include "engine/Routine.h"
#include "screens/UIBase.h"

namespace engine {
class Button;
class ClipAnimation;
}  // namespace engine

// The offer to finish the game by itself; its confirm button answers the callback with true.
class UIAutoComplete : public UIBase {
  public:
    engine::Button* uiConfirm = nullptr;
    engine::ClipAnimation* animation = nullptr;
    std::function<void(bool)> callback;

    void Awake() override;
    using UIBase::Show;
    // True shows the offer; false hides it if it is shown. Keeps cb either way.
    void Show(bool show, std::function<void(bool)> cb);
    // The offer looks the same in both layouts.
    void SetLayout() {}
    void OnConfirmBtn();

  private:
    engine::Routine DoClose();
    void StartClose();
    engine::RoutineId closeRoutine_ = 0;  // 0: not closing
};
