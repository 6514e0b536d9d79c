#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "kit/SelfAdData.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

namespace VantorSDK {

// A self-promotion panel for a layout of the game's own: a promoted game's picture with a tag and
// a close button. Children: "Texture" (raw image, button), "Tag" (raw image), "Close" (button).
class UISelfAd : public engine::Behaviour {
  public:
    engine::RawImage* uiAdTexture = nullptr;
    engine::Button* uiCloseBtn = nullptr;
    engine::RawImage* uiAppTag = nullptr;
    std::vector<std::string> appTagName;
    std::function<void()> closeCb;
    std::optional<SelfAdUnit> adUnit;

    void Awake() override;
    // Shows the panel with a new tag; callback runs when it closes.
    void Show(std::function<void()> callback);
    void SetAd(const SelfAdUnit& unit);
    bool IsShow() const { return gameObject().activeSelf(); }
    void OnClose();
    void OnEscapeKeyDown() { OnClose(); }
    void OnTextureClick(engine::GameObject* go);
};

}  // namespace VantorSDK
