#pragma once
#include <functional>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Routine.h"
#include "kit/SelfAdData.h"

namespace engine {
class RawImage;
}

namespace VantorSDK {

// The promotion icon on the game screen: the icon's picture on a button, shown in the portrait
// layout only. A tap hands the icon to onIconClick (the bar that holds it), then a second later
// asks the bar for a new icon ("SelfAdIconRefresh"). Child: "Picture" (raw image).
class UIAdIconNewGame : public engine::Behaviour {
  public:
    engine::RawImage* uiIconNewGame = nullptr;
    std::optional<SelfAdIconData> data;
    std::function<void(const SelfAdIconData&)> onIconClick;

    void Awake() override;
    void OnDestroy() override;

    void SetData(const SelfAdIconData& icon);
    void OnIconClick();
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }

  private:
    static engine::Routine RefreshLater();

    engine::ListenerId layoutListener_ = 0;
};

}  // namespace VantorSDK
