/*
 * Runs a self-promotion panel that the game's own layout holds and reuses. Show stores the close
 * callback and activates the panel, SetAd supplies the unit and loads its picture, and closing
 * hides the panel without destroying it.
 */
#include "kit/UISelfAd.h"

#include "engine/Application.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "kit/SelfAdPicture.h"

namespace VantorSDK {

void UISelfAd::Awake() {
    appTagName = SelfAdTagNames();
    engine::GameObject& root = gameObject();
    uiAdTexture = engine::Bind<engine::RawImage>(root, "Texture", "UISelfAd");
    uiAppTag = engine::Bind<engine::RawImage>(root, "Tag", "UISelfAd");
    uiCloseBtn = engine::Bind<engine::Button>(root, "Close", "UISelfAd");
    ShowRandomTag(uiAppTag, appTagName);
    if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { OnClose(); });
    if (auto* texture = engine::Bind<engine::Button>(root, "Texture", "UISelfAd"))
        texture->onClick.AddListener(
            [this] { OnTextureClick(uiAdTexture ? &uiAdTexture->gameObject() : nullptr); });
}

void UISelfAd::Show(std::function<void()> callback) {
    // Replaces the earlier callback, which otherwise stays set after a close.
    closeCb = std::move(callback);
    gameObject().SetActive(true);
    ShowRandomTag(uiAppTag, appTagName);
}

void UISelfAd::SetAd(const SelfAdUnit& unit) {
    adUnit = unit;
    if (!uiAdTexture) return;
    // Clears the previous game's picture, since a tap already opens the new unit's address. While
    // the panel is inactive no load is started.
    uiAdTexture->texture.reset();
    if (gameObject().activeInHierarchy())
        StartCoroutine(LoadSelfAdPicture(engine::WeakRef<engine::RawImage>(uiAdTexture), unit.texture));
}

void UISelfAd::OnClose() {
    // Runs while the panel is still active, so IsShow() is true inside the callback.
    if (closeCb) closeCb();
    gameObject().SetActive(false);
}

void UISelfAd::OnTextureClick(engine::GameObject* /*go*/) {
    if (adUnit) engine::Application::OpenURL(adUnit->url);
}

}  // namespace VantorSDK
