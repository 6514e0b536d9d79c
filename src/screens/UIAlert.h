#pragma once
#include <functional>
#include <string>

#include "screens/UIDialog.h"

namespace engine {
class Label;
}

// The shared alert: a message, a confirm button and an optional cancel button.
class UIAlert : public UIDialog {
  public:
    engine::Label* title = nullptr;
    Callback confirmCallback;
    engine::GameObject* btnCancel = nullptr;

    void Awake() override;
    // titleText is a localization key; the cancel button shows exactly when cancel is set.
    void Init(const std::string& titleText, Callback cb, bool cancel);
    // Runs the confirm callback once, then closes.
    void OnConfirmClick();

  private:
    void BindParts();

    bool bound_ = false;
    engine::GameObject* btnConfirm_ = nullptr;
    engine::Vector2 confirmBeside_;
};
