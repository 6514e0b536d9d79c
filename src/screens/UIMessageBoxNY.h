#pragma once
#include <functional>
#include <string>

#include "screens/UIBase.h"

namespace engine {
class Label;
}

// A yes/no question; the answer goes to the callback.
class UIMessageBoxNY : public UIBase {
  public:
    engine::Label* uiText = nullptr;
    std::function<void(bool)> callback;

    void Awake() override;
    void Init(const std::string& text, std::function<void(bool)> cb);

  private:
    void Answer(bool yes);
};
