#pragma once
#include <functional>

#include "screens/UIDialog.h"

namespace engine {
class Button;
}

// The notice of a new daily challenge, offered once a day at start-up: play answers true, later
// and close answer false, each once the notice has closed. The answer callback stays set for
// later shows.
class UIDailyNotice : public UIDialog {
  public:
    engine::Button* uiLaterBtn = nullptr;
    engine::Button* uiPlayBtn = nullptr;
    engine::Button* uiCloseBtn = nullptr;
    std::function<void(bool)> nyCallback;

    void Awake() override;
    void OnPlayBtn() { Answer(true); }
    void OnLaterBtn() { Answer(false); }

  private:
    void Answer(bool play);
};
