#pragma once
#include <functional>
#include <string>

#include "screens/UIBase.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// The shared alert: a message, a confirm button and an optional cancel button.
class UIAlert : public UIBase {
  public:
    engine::Label* title = nullptr;
    engine::GameObject* btnCancel = nullptr;
    std::function<void()> confirmCallback;

    void Awake() override;
    void Init(const std::string& text, std::function<void()> callback, bool cancelButton);
};
