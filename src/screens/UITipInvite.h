#pragma once
#include <functional>

#include "screens/UIDialog.h"

namespace engine {
class Button;
}

// The invite prompt: the answer goes to the callback once the prompt starts closing.
class UITipInvite : public UIDialog {
  public:
    engine::Button* uiLaterBtn = nullptr;
    engine::Button* uiConfirmBtn = nullptr;
    std::function<void(bool)> cb;

    void Awake() override;
    // Always shows; animated when show is set.
    void ShowNY(bool show, std::function<void(bool)> callback);
    void OnLaterBtn();
    void OnConfirmBtn();

  private:
    void Answer(bool confirmed);
};
