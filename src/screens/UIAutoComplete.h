#pragma once
#include <functional>

#include "screens/UIBase.h"

namespace engine {
class Button;
}

// The offer to finish the game by itself; its confirm button answers the callback with true.
class UIAutoComplete : public UIBase {
  public:
    engine::Button* uiConfirm = nullptr;
    std::function<void(bool)> callback;

    void Awake() override;
    using UIBase::Show;
    void Show(bool show, std::function<void(bool)> cb);
    // The offer looks the same in both layouts.
    void SetLayout() {}
    void OnConfirmBtn();
};
