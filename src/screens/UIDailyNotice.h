#pragma once
#include <functional>

#include "screens/UIBase.h"

namespace engine {
class Button;
}

// The notice of a new daily challenge: play answers true, close answers false.
class UIDailyNotice : public UIBase {
  public:
    engine::Button* uiPlayBtn = nullptr;
    engine::Button* uiCloseBtn = nullptr;
    std::function<void(bool)> nyCallback;

    void Awake() override;
    void OnPlayBtn() { Answer(true); }
    void OnLaterBtn() { Answer(false); }

  private:
    void Answer(bool play);
};
